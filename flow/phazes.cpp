#include "flow/phazes.h"

#include "base/fields.h"
#include "battle/fleet/mothership.h"
#include "flow/level_init.h"
#include "flow/level_select.h"
#include "flow/levels.h"
#include "flow/phase_clock.h"

namespace zeppik {

namespace {

// The dispatcher's field with its value at its creation.
const Field<Phazes> kFields[] = {
    {"toggle", &Phazes::toggle},
};

template <class F>
void eachCatalogue(rt::World& world, F&& f) {
    world.each(LevelSelect::kKind, f);
}
}  // namespace

void Phazes::onCreate() {
    g().victory = 0;
    g().defeat = 0;
    startFields<Phazes>(*this, kFields);
    world().create<PhaseClock>(x, y);
}

void Phazes::traceFields(rt::FieldList& out) const { zeppik::traceFields<Phazes>(*this, kFields, out); }

void Phazes::onStep() {
    if (toggle == 0 && g().outcome()) {
        toggle = 1;
        setAlarm(1, 1);
    }
}

void Phazes::onAlarm(int n) {
    if (n == 1) outcomeSeen();
    if (n == 0) carryOut();
}

void Phazes::outcomeSeen() {
    if (mothershipLevel(g()) && g().victory == 1) {
        // The mothership's final blasts, then the closing sequence, which a release ends.
        g().Credits = 1;
        mothership::beginEnd(world());
        return;
    }
    setAlarm(0, 200);
    eachCatalogue(world(), [](rt::Instance& c) { c.setAlarm(LevelSelect::kBuildAlarm, 400); });
    sound(Snd::Click);
}

void Phazes::carryOut() {
    GameState& s = g();
    LevelInit(game());  // removes this dispatcher too; the handler runs on to its end
    if (s.Credits == 1 && s.GameOver == 1) {
        for (int& flag : s.Level) flag = 0;
        returnToTitle();
    } else if (s.defeat == 1 && s.victory == 0) {
        if (world().advertAvailable()) world().showAdvert();
        returnToTitle();
    } else if (s.Skirmish == 1 || s.TwoPlayer == 1) {
        returnToTitle();
    } else if (s.victory == 1 && s.defeat == 0) {
        eachCatalogue(world(), [](rt::Instance& c) { c.alpha = 1; });
        // From the highest level down, so the flag just set is not met again.
        for (int level = kLevels - 1; level >= 1; --level) {
            if (s.Level[std::size_t(level)] != 1) continue;
            for (int& flag : s.Level) flag = 0;
            s.Level[std::size_t(level + 1)] = 1;
            break;
        }
        eachCatalogue(world(), [](rt::Instance& c) { c.setAlarm(LevelSelect::kBuildAlarm, 200); });
    } else if (s.Music == 1) {
        // Both fleets down in a campaign level: the pending build plays the same level again.
        // The defeat stopped the music, so it comes back with the card.
        restartLoop(Snd::Music);
    }
    s.victory = 0;
    s.defeat = 0;
}

void Phazes::returnToTitle() {
    game().request(Request::TitleScreen);
    eachCatalogue(world(), [](rt::Instance& c) { c.destroy(); });
    LevelInit(game());
    destroy();
}

// The dispatcher's touch area is the whole screen; it serves only the release that ends
// the closing sequence.
void Phazes::onReleasedAnywhere() {
    if (g().Credits == 1 && g().GameOver == 1) {
        // The menu music comes back with the title screen.
        stop(Snd::Credits);
        setAlarm(0, 1);
    }
}

}  // namespace zeppik
