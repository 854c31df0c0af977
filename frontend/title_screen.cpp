#include "frontend/title_screen.h"

#include <array>
#include <cmath>
#include <iterator>

#include "base/fields.h"
#include "base/pilots.h"
#include "base/table_checks.h"

#include "flow/level_select.h"
#include "base/real.h"
#include "frontend/level_button.h"
#include "frontend/back_button.h"
#include "frontend/menu_buttons.h"
#include "frontend/option_toggle.h"
#include "frontend/pilot_button.h"
#include "frontend/pilot_draw.h"
#include "frontend/quotes.h"

namespace zeppik {

namespace {

constexpr double kMenuPlanetY = 1150, kSubScreenPlanetY = 350;
constexpr double kMenuPlanetScale = 2, kSubScreenPlanetScale = 0.8;

// The title screen's own fields with their values at its creation; its backdrop's turn is
// traced as "angle", and the quotation slot is drawn at its creation. The credits pages'
// state follows these in the trace.
const Field<TitleScreen> kFields[] = {
    {"pressanykey", &TitleScreen::pressanykey, 1},
    {"modeselect", &TitleScreen::modeselect},
    {"selecttimer", &TitleScreen::selecttimer},
    {"bgalpha", &TitleScreen::bgalpha},
    {"angle", &TitleScreen::bgangle},
    {"brennixfade", &TitleScreen::brennixfade},
    {"levelfade", &TitleScreen::levelfade},
    {"optionsfade", &TitleScreen::optionsfade},
    {"quote", &TitleScreen::quote, kSetByCreation},
    {"quotetimer", &TitleScreen::quotetimer, 100},
    {"quotealpha", &TitleScreen::quotealpha},
    {"quotey", &TitleScreen::quotey, 300},
    {"planetlocx", &TitleScreen::planetlocx, 600},
    {"planetlocy", &TitleScreen::planetlocy, 1800},
    {"planetxscale", &TitleScreen::planetxscale, kMenuPlanetScale},
    {"planetyscale", &TitleScreen::planetyscale, kMenuPlanetScale},
    {"moony", &TitleScreen::moony, 900},
    {"moonxscale", &TitleScreen::moonxscale, kMenuPlanetScale / 1.9},
    {"moonyscale", &TitleScreen::moonyscale, kMenuPlanetScale / 1.9},
};

// The pilot grid's buttons are created in this order, all at one point; each then moves
// itself to its place.
constexpr int kPilotOrder[] = {8, 9, 13, 14, 12, 10, 11, 15, 16, 17, 18, 19};
static_assert(eachOnce(kPilotOrder, kFirstPilot, kPilots), "the pilot grid's order kPilotOrder needs each pilot once");

void destroyAll(rt::World& world, rt::KindId kind) {
    world.each(kind, [](rt::Instance& i) { i.destroy(); });
}

// While `on`, creates the object when none of its kind exists; otherwise removes them all.
template <class Make>
void keep(rt::World& world, bool on, rt::KindId kind, Make make) {
    if (!on) destroyAll(world, kind);
    else if (!world.exists(kind)) make();
}

}  // namespace

TitleScreen* titleScreen(const rt::World& world) { return world.first<TitleScreen>(TitleScreen::kKind); }

bool titleWordShown(const rt::World& world) {
    const TitleScreen* title = titleScreen(world);
    return title && same(title->brennixfade, 0.9);
}

void TitleScreen::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));  // its touch area: the whole screen
    depth = 100;  // behind its buttons, whose clear glass lets its labels show through white
    backdrop_ = &world().sprite(kindSprite(kind(), 1));
    moon_ = &world().sprite(kindSprite(kind(), 2));
    planet_ = &world().sprite(kindSprite(kind(), 3));
    if (g().Music == 1) restartLoop(Snd::Music);
    x = y = 0;
    startFields<TitleScreen>(*this, kFields);
    // Rounding a uniform real in [0, 11) gives the first and last slots half the chance of the
    // others.
    quote = int(std::lround(world().random().real(0, kQuoteSlots - 1)));
    credits.clear();
    for (Group group : {Group::Mode, Group::Screen, Group::Pilot, Group::Level}) g().clear(group);
}

void TitleScreen::onStep() {
    GameState& s = g();
    bgalpha += 0.02;
    if (!below(bgalpha, 1)) bgalpha = 1;
    if (modeselect == 1) {
        brennixfade += 0.02;
        if (!below(brennixfade, 0.9)) brennixfade = 0.9;
    }
    if (--quotetimer < 0) quotetimer = 0;

    // The quotation fades in after its delay and, once the planet has risen far enough,
    // fades out while sliding down behind it.
    if (below(planetlocy, 1520)) {
        quotealpha -= 0.0015;
        if (!above(quotealpha, 0)) quotealpha = 0;
        quotey += 0.4;
    } else if (quotetimer == 0) {
        quotealpha += 0.005;
        if (!below(quotealpha, 1)) quotealpha = 1;
    }

    auto fadeLabels = [](double& fade, bool shown) {
        if (shown) {
            fade += 0.01;
            if (!below(fade, 0.9)) fade = 0.9;
        } else {
            fade -= 0.01;
            if (!above(fade, 0)) fade = 0;
        }
    };
    fadeLabels(levelfade, s.LevelSelect == 1);
    fadeLabels(optionsfade, s.Options == 1);

    if (pressanykey == 1) {
        planetlocy -= 0.6;
        if (!above(planetlocy, kMenuPlanetY)) {
            planetlocy = kMenuPlanetY;
            pressanykey = 0;
            modeselect = 1;
        }
    }
    if (pressanykey == 1) {
        moony -= 0.4;
        if (below(moony, 470)) moony = 470;
    } else {
        moony = (planetlocy + 420) * 0.3;
        moonxscale = moonyscale = planetxscale / 1.9;
    }
    movePlanet();
    planetyscale = planetxscale;
    bgangle += 0.01;

    keepButtons();

    if (s.Credits == 1) {
        credits.fade();
        if (credits.toggle == 0 && same(planetlocy, kSubScreenPlanetY)) credits.startWithAdvance(*this, 40);
    }
    if (world().resumed() && s.Music == 1) restartLoop(Snd::Music);
}

// Up to its sub-screen place while a sub-screen is open, back down to the menu's otherwise.
void TitleScreen::movePlanet() {
    const GameState& s = g();
    if (s.Options == 1 || s.LevelSelect == 1 || s.CharacterSelect == 1 || s.Credits == 1) {
        planetxscale -= 0.01;
        planetlocy -= 6.7;
        if (below(planetlocy, kSubScreenPlanetY)) planetlocy = kSubScreenPlanetY;
        if (below(planetxscale, kSubScreenPlanetScale)) planetxscale = kSubScreenPlanetScale;
    } else if (modeselect == 1) {
        planetxscale += 0.01;
        planetlocy += 6.7;
        if (above(planetlocy, kMenuPlanetY)) planetlocy = kMenuPlanetY;
        if (above(planetxscale, kMenuPlanetScale)) planetxscale = kMenuPlanetScale;
    }
}

void TitleScreen::keepButtons() {
    rt::World& w = world();
    const GameState& s = g();
    for (int r = 0; r < MenuButton::kRows; ++r) {
        const auto row = MenuButton::Row(r);
        keep(w, modeselect == 1, MenuButton::kindOf(row), [&] { w.create<MenuButton>(600, 440 + 60 * r, row); });
    }
    for (int n = 1; n <= LevelButton::kButtons; ++n) {
        // Four columns of five; the locked 21st stands under the last column.
        const double bx = n <= LevelButton::kChoosable ? 300 + 200 * ((n - 1) / 5) : 900;
        const double by = n <= LevelButton::kChoosable ? 260 + 50 * ((n - 1) % 5) : 510;
        keep(w, s.LevelSelect == 1, LevelButton::kindOf(n), [&] { w.create<LevelButton>(bx, by, n); });
    }
    static constexpr double kToggleY[] = {220, 275, 330, 395, 450, 515};
    static_assert(std::size(kToggleY) == OptionToggle::kSettings, "the toggles' rows kToggleY need one for each Setting");
    for (int t = 0; t < OptionToggle::kSettings; ++t) {
        const auto setting = OptionToggle::Setting(t);
        keep(w, s.Options == 1, OptionToggle::kindOf(setting),
             [&] { w.create<OptionToggle>(600, kToggleY[t], setting); });
    }
    for (int pilot : kPilotOrder)
        keep(w, s.CharacterSelect == 1, PilotButton::kindOf(pilot), [&] { w.create<PilotButton>(320, 240, pilot); });
}

void TitleScreen::onReleased() {
    if (pressanykey == 1) {  // a release skips the intro
        modeselect = 1;
        pressanykey = 0;
        planetlocy = kMenuPlanetY;
        sound(Snd::Click);
    }
    if (g().CharacterSelect == 1) selecttimer = 1;
    world().each(BackButton::kKind, [](rt::Instance& b) { rt::as<BackButton>(b).timer = 1; });
}

void TitleScreen::onAlarm(int n) {
    if (n == 0) {
        matchStart();
        return;
    }
    if (!credits.handlesAlarm(n)) return;
    if (credits.onAlarm(*this, n) == CreditsPages::Result::CycleEnded) {
        g().Credits = 0;
        modeselect = 1;
        brennixfade = 0;  // the title word fades in again before the menu acts
    }
}

void TitleScreen::matchStart() {
    rt::World& w = world();
    GameState& s = g();
    destroyAll(w, MenuButton::kindOf(MenuButton::Campaign));
    destroyAll(w, MenuButton::kindOf(MenuButton::Skirmish));
    destroyAll(w, MenuButton::kindOf(MenuButton::Options));
    for (int n = 1; n <= LevelButton::kButtons; ++n) destroyAll(w, LevelButton::kindOf(n));
    // The campaign's player 1 chose a pilot, and skirmish drew one when it was chosen.
    if (s.OnePlayer == 1 || s.Skirmish == 1) s.Player2Character = pilotDraw(w.random());
    if (s.TwoPlayer == 1) {
        s.Player2Character = pilotDraw(w.random());
        s.Player1Character = pilotDraw(w.random());
    }
    if (!w.exists(LevelSelect::kKind)) w.create<LevelSelect>(0, 0);
    destroy();
}

void TitleScreen::onKeyPress(rt::Key key) {
    if (key == rt::Key::Escape) world().endGame();
}

void TitleScreen::onKeyRelease(rt::Key key) {
    if (key == rt::Key::R) restart();
}

// A fresh title screen replaces this one: the intro again, a new quotation, the music
// restarted. Pending credits pages go with this one.
void TitleScreen::restart() {
    world().create<TitleScreen>(x, y);
    destroy();
}

void TitleScreen::traceFields(rt::FieldList& out) const {
    zeppik::traceFields<TitleScreen>(*this, kFields, out);
    credits.trace(out);
}

}  // namespace zeppik
