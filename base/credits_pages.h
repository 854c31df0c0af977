#pragma once
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/instance.h"

namespace zeppik {

// The credits page cycle: pages of centred text that fade in and out in turn. Each owner
// keeps its own copy, drives it from two of its own alarms and starts it its own way; the
// pages, their timing and their fade are the same everywhere.
//
//   owner's onAlarm(n):   if (pages.handlesAlarm(n)) result = pages.onAlarm(*this, n);
//   owner's onStep():     pages.fade();  and, once, pages.startWithAdvance / startWithFadeOut
//   owner's onDraw(c):    pages.draw(c);
//
// A page fades in over 100 frames, starts to fade out 300 frames after it began, and the
// next page begins 200 frames after that.
class CreditsPages {
public:
    // What follows page 3: the title screen's main menu, or the closing sequence's page 4.
    enum class Ending { BackToMenu, FinalPage };
    // What a page alarm did; the owner reacts to the last two.
    enum class Result { Nothing, PageShown, FadingOut, CycleEnded, FinalPageShown };

    struct Line {
        double y;  // top of the text
        std::string text;
    };

    CreditsPages(int advanceAlarm, int fadeOutAlarm, Ending ending)
        : advanceAlarm_(advanceAlarm), fadeOutAlarm_(fadeOutAlarm), ending_(ending) {}

    // The page state; every owner clears it at its own creation.
    double creditsfade{};  // opacity of the page text, 0 to 1
    int fadein{}, fadeout{};
    int toggle{};  // 1 once the cycle has been started
    int createdby{}, soundandmusic{}, specialthanks{};  // pages 1 to 3
    int finalscore{};  // page 4, "Thank you for playing" (closing sequence only)

    // The title screen's start: latch and the page advance armed.
    void startWithAdvance(rt::Instance& owner, double frames);
    // The closing sequence's start: latch and the page fade-out armed.
    void startWithFadeOut(rt::Instance& owner, double frames);

    bool handlesAlarm(int n) const { return n == advanceAlarm_ || n == fadeOutAlarm_; }
    // Runs the page advance or the page fade-out for the owner's alarm n. On CycleEnded the
    // whole page state is already back to 0; the owner brings its menu back. On
    // FinalPageShown the owner marks the game over.
    Result onAlarm(rt::Instance& owner, int n);

    // The per-frame fade: 0.01 a frame toward the current direction, kept within 0 and 1.
    void fade();
    // Every field back to its start value.
    void clear();

    // The lines of the page shown now (none with no page).
    std::vector<Line> lines() const;
    // The current page, centred on x 600 in white fnt_TitleScreen at opacity creditsfade.
    void draw(rt::Canvas& canvas) const;
    // The page state under its own names, for the owner's trace.
    void trace(rt::FieldList& out) const;

    Ending ending() const { return ending_; }
    int advanceAlarm() const { return advanceAlarm_; }
    int fadeOutAlarm() const { return fadeOutAlarm_; }

private:
    bool noPage() const { return !createdby && !soundandmusic && !specialthanks && !finalscore; }
    Result advance(rt::Instance& owner);
    Result fadeOutPage(rt::Instance& owner);

    int advanceAlarm_, fadeOutAlarm_;
    Ending ending_;
};

}  // namespace zeppik
