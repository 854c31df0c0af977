#include "flow/phase_clock.h"

#include <array>
#include <string>

#include "base/fields.h"
#include "base/kinds.h"
#include "battle/fleet/mothership.h"
#include "battle/fleet/movement_range.h"
#include "battle/fleet/ship.h"
#include "flow/levels.h"

namespace zeppik {

namespace {
// The dial stands over the fight: over every battle object (the nearest, the captions, are at
// -20) and under only the level card. From an outcome on the clock is at -1000, in front of all.
constexpr int kDialDepth = -900;
constexpr int kDialTop = 9;  // the dial at the start of every phase

// The clock's fields with their values at its creation; the closing sequence's follow them
// in the trace.
const Field<PhaseClock> kFields[] = {
    {"timer", &PhaseClock::timer, kDialTop},
    {"victoryloc", &PhaseClock::victoryloc, 250},
};

// A side is down when each of its five ships has opacity 0 (hidden ones count as down).
bool fleetDown(const rt::World& world, Side side) {
    for (int slot = 1; slot <= kShipsPerSide; ++slot) {
        const rt::Instance* ship = world.first(Ship::kindOf(side, slot));
        if (ship && ship->alpha != 0) return false;
    }
    return true;
}
}  // namespace

void PhaseClock::onCreate() {
    x = 605;
    y = 360;
    depth = kDialDepth;
    startFields<PhaseClock>(*this, kFields);
    closing.clear();
    sprite = &world().sprite(kindSprite(kind()));
    setAlarm(kTickAlarm, 60);
}

void PhaseClock::onAlarm(int n) {
    if (closing.onAlarm(*this, n) || n != kTickAlarm) return;
    if (!g().outcome() && g().GameType == 1) {
        --timer;
        setAlarm(kTickAlarm, 60);
    }
}

// Both sides enter the phase together: in a movement phase every ship may move once and
// none may fire; in an attack phase the reverse.
void PhaseClock::beginPhase(bool movement) {
    GameState& s = g();
    sound(Snd::NextRound);
    timer = kDialTop;
    s.Player1Movement = s.Player2Movement = movement ? 1 : 0;
    s.Player1Attack = s.Player2Attack = movement ? 0 : 1;
    eachShip(world(), [movement](Ship& ship) {
        ship.moved = movement ? 0 : 1;
        ship.attacked = movement ? 1 : 0;
    });
}

void PhaseClock::switchToAttack() {
    GameState& s = g();
    beginPhase(false);
    eachSlot([&s](Side side, int slot) { s.ship(side, slot).select = 0; });
    eachShip(world(), [](Ship& ship) { ship.speedValue = 0; });
    for (Side side : {Side::Tri, Side::Cir})
        world().each(MovementRange::kindOf(side), [](rt::Instance& i) { i.destroy(); });
    // Ships flying to a marker stop where they are; ships at rest keep their speeds.
    eachSlot([&](Side side, int slot) {
        const rt::KindId marker = familyKind(Family::MoveTo, side, slot);
        if (!world().exists(marker)) return;
        world().each(marker, [](rt::Instance& i) { i.destroy(); });
        world().each(Ship::kindOf(side, slot), [](rt::Instance& ship) {
            ship.setHspeed(0);
            ship.setVspeed(0);
        });
        s.ship(side, slot).moveto = 0;
    });
}

void PhaseClock::judge() {
    GameState& s = g();
    if (s.defeat == 0 && fleetDown(world(), Side::Tri)) {
        s.defeat = 1;
        if (s.Sound == 1) {
            stop(Snd::Music);
            play(s.TwoPlayer == 1 ? Snd::Victory : Snd::Defeat);
        }
    }
    if (s.victory == 0) {
        // A mothership's level is won by its killing hit alone, whatever its escorts do.
        const bool won = mothershipLevel(s) ? mothership::destroyed(world()) : fleetDown(world(), Side::Cir);
        if (won) {
            sound(Snd::Victory);
            s.victory = 1;
        }
    }
    if (s.outcome()) depth = -1000;  // in front of every other object
}

// The dial follows a touch inside its box while the first touch is held; each slot in
// turn is tested against where the dial stands by then.
void PhaseClock::dragDial() {
    if (g().Credits != 0 || !world().touch(0).held) return;
    for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
        const rt::Touch& t = world().touch(slot);
        if (x - 50 < t.x && t.x < x + 50 && y - 50 < t.y && t.y < y + 50) {
            x = t.x;
            y = t.y;
        }
    }
}

void PhaseClock::onStep() {
    const GameState& s = g();
    if (s.Player1Movement == 1 && s.Player2Movement == 1 && timer <= 0) switchToAttack();
    if (s.Player1Attack == 1 && s.Player2Attack == 1 && timer <= 0) beginPhase(true);
    judge();
    if (closingSequenceRuns(*this)) closing.step(*this, victoryloc);
    dragDial();
}

void PhaseClock::onDraw(rt::Canvas& canvas) {
    const GameState& s = g();
    const bool outcome = s.outcome();
    if (s.GameType == 1 && !outcome) {
        canvas.sprite(*sprite, 0, x, y, 1, 1, -110, rt::kWhite, 1);
        canvas.text("font0", std::to_string(timer), x - 14, y - 29, rt::rgb(0xFF0000), 1, rt::HAlign::Left);
    }
    if (s.TwoPlayer == 0) {
        if (s.defeat == 1)
            canvas.text("fnt_VictoryDefeat", "Defeat", 250, 250, rt::kWhite, 1, rt::HAlign::Left);
        else if (s.victory == 1)
            canvas.text("fnt_VictoryDefeat", "Victory", 200, victoryloc, rt::kWhite, 1, rt::HAlign::Left);
    } else if (outcome) {
        canvas.text("fnt_VictoryDefeat", "Game Over", 70, victoryloc, rt::kWhite, 1, rt::HAlign::Left);
    }
    closing.draw(canvas, victoryloc);
}

void PhaseClock::traceFields(rt::FieldList& out) const {
    zeppik::traceFields<PhaseClock>(*this, kFields, out);
    closing.trace(out);
}

}  // namespace zeppik
