#include "battle/fleet/computer_pilot.h"

#include <algorithm>

#include "base/match_values.h"
#include "battle/combat/laser.h"
#include "battle/fleet/cir_move_marker.h"
#include "battle/fleet/computer_rule.h"
#include "battle/fleet/computer_timing.h"
#include "battle/fleet/ship.h"

namespace zeppik::computer_pilot {

namespace {
// Real time: each cycle ends for good once the ship is gone, the match is over or a second
// player flies the fleet.
bool mayAct(const Ship& ship) {
    const GameState& s = ship.g();
    return !s.outcome() && s.TwoPlayer == 0 && ship.alpha > 0.5;
}
}  // namespace

void start(Ship& ship) {
    const GameState& s = ship.g();
    rt::Random& random = ship.world().random();
    ship.attacktimer = random.pick(attackPool(s.Difficulty));
    ship.movetimer = random.pick(movePool(s.Difficulty));
    if (s.GameType == 2) {
        ship.setAlarm(Ship::kComputerMoveAlarm, random.real(1, 500));
        ship.setAlarm(Ship::kComputerShotAlarm, random.real(1, 500));
    }
}

void fire(Ship& ship) {
    if (ship.globals().DCannon == 1) ship.world().create<Laser>(ship.x + 2, ship.y + 2, LaserKind::AID);
    else ship.world().create<Laser>(ship.x, ship.y, LaserKind::AI);
}

// The dial's value decides: a shot at the attack tick, a move order at the move tick, each
// drawing its next tick afresh.
void turn(Ship& ship) {
    const GameState& s = ship.g();
    rt::World& world = ship.world();
    const PhaseDial* clock = phaseDial(world);
    if (!clock) return;
    if (clock->timer == ship.attacktimer && s.Player2Attack == 1 && ship.attacked == 0) {
        ship.attacktimer = world.random().pick(attackPool(s.Difficulty));
        ship.attacked = 1;
        ship.moved = 0;
        if (ship.role()) ship.role()->beforeDialShot(ship);
        fire(ship);
    }
    ShipGlobals& order = ship.globals();
    if (clock->timer == ship.movetimer && s.Player2Movement == 1 && order.moveto == 0 && ship.moved == 0) {
        const int fixedTick = ship.role() ? ship.role()->moveTickAfterAMove() : 0;
        ship.movetimer = fixedTick ? fixedTick : world.random().pick(movePool(s.Difficulty));
        ship.moved = 1;
        order.moveto = 1;
        ship.targetx = ship.targety = 0;
        const Target t = AIMovementCir(ship.slot(), ship.x, ship.y, s.level(), world.random());
        ship.targetx = t.x;
        ship.targety = t.y;
        world.create<CirMoveMarker>(ship.targetx, ship.targety, ship.slot());
        order.select = 0;
    }
}

void realTimeShot(Ship& ship) {
    if (!mayAct(ship)) return;
    fire(ship);
    if (ship.role()) ship.role()->afterRealTimeShot(ship);
    ship.setAlarm(Ship::kComputerShotAlarm, ship.world().random().real(100, 400));
}

// A new marker within 200 px of the ship, held to the field; it replaces an order still
// under way.
void realTimeMove(Ship& ship) {
    if (!mayAct(ship)) return;
    rt::World& world = ship.world();
    rt::Random& r = world.random();
    ship.globals().moveto = 1;
    ship.targetx = std::clamp(ship.x + r.real(-200, 200), 0.0, 1200.0);
    ship.targety = std::clamp(ship.y + r.real(-200, 200), 0.0, 700.0);
    world.each(familyKind(Family::MoveTo, Side::Cir, ship.slot()), [](rt::Instance& m) { m.destroy(); });
    world.create<CirMoveMarker>(ship.targetx, ship.targety, ship.slot());
    ship.setAlarm(Ship::kComputerMoveAlarm, r.real(100, 500));
}

}  // namespace zeppik::computer_pilot
