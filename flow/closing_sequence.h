#pragma once
#include "base/credits_pages.h"
#include "base/game.h"

namespace zeppik {

// The closing sequence, one timeline run by the phase clock: "Victory" scrolls down off the
// field, and the step T in which it passes y 720 (the 784th) the title word starts to fade
// in; at T + 150 the closing sound; the three credits pages fade in and out from T + 200,
// and at T + 1700 "Thank you for playing" comes and stays, and the game is over. The menu
// music is kept silent throughout.
class ClosingSequence {
public:
    // The clock's alarms that the sequence uses.
    static constexpr int kPageFadeOutAlarm = 0, kPageAdvanceAlarm = 3, kSoundAlarm = 4;

    ClosingSequence() : pages(kPageAdvanceAlarm, kPageFadeOutAlarm, CreditsPages::Ending::FinalPage) {}

    // One step of the clock while the sequence runs; `victoryloc` is the clock's "Victory" y.
    void step(GameObject& clock, double& victoryloc);
    // Runs the clock's alarm n when it is one of the sequence's; false otherwise.
    bool onAlarm(GameObject& clock, int n);
    // The title word and the current page, once "Victory" has left the field.
    void draw(rt::Canvas& canvas, double victoryloc) const;
    void trace(rt::FieldList& out) const;
    void clear();

    double zeppikfade{};  // the title word's opacity; it keeps growing (opaque from 1 on)
    CreditsPages pages;
};

}  // namespace zeppik
