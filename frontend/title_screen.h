#pragma once
#include "base/credits_pages.h"
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_TitleScreen: the one controller of the front end. It runs the intro (planet and moon
// rising, a quotation), keeps exactly the buttons of the screen that is on, moves the planet
// between its menu and sub-screen places, runs the credits pages and draws everything that
// is not a button. Its alarm 0 starts a match and hands over to the level catalogue.
class TitleScreen final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_TitleScreen");
    // The credits pages advance on alarm 1 and fade out on alarm 2.
    static constexpr int kPageAdvanceAlarm = 1, kPageFadeOutAlarm = 2;

    TitleScreen() : GameObject(kKind), credits(kPageAdvanceAlarm, kPageFadeOutAlarm, CreditsPages::Ending::BackToMenu) {}
    void onCreate() override;
    void onAlarm(int n) override;
    void onKeyPress(rt::Key key) override;
    void onKeyRelease(rt::Key key) override;
    void onReleased() override;  // its touch area covers the screen: a release anywhere
    void onStep() override;
    void onDraw(rt::Canvas& canvas) override;
    void traceFields(rt::FieldList& out) const override;

    // Its fields; their values at its creation stand in its field table.
    int pressanykey{};  // 1 while the intro runs
    int modeselect{};   // 1 while the main menu is on
    int selecttimer{};  // 1 arms the pilot buttons
    double bgalpha{};
    double bgangle{};  // the backdrop's turn ("angle"); the instance itself never turns
    double brennixfade{};  // the title word and the main-menu labels; buttons act at 0.9
    double levelfade{}, optionsfade{};
    int quote{};  // quotation slot of this intro, 0 to 11
    int quotetimer{};
    double quotealpha{}, quotey{};
    double planetlocx{}, planetlocy{}, planetxscale{}, planetyscale{};
    double moony{}, moonxscale{}, moonyscale{};
    CreditsPages credits;

private:
    void matchStart();
    void restart();
    void keepButtons();
    void movePlanet();

    const rt::Sprite* backdrop_ = nullptr;
    const rt::Sprite* moon_ = nullptr;
    const rt::Sprite* planet_ = nullptr;
};

// The title screen, or nullptr while a match runs.
TitleScreen* titleScreen(const rt::World& world);
// Whether the title word has fully faded in (0.9): main-menu buttons and Back act only then.
bool titleWordShown(const rt::World& world);

}  // namespace zeppik
