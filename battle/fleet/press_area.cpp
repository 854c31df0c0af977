/*
 * Each step moves the box onto its ship, then handles held touches before released ones. In
 * turn-based play (GameType 1) a ship that has moved can be armed to shoot, and one that has not
 * can be selected; in real time both need an opacity above 0.5. A selection lives in the ship's
 * select flag, which MovementRange::placeOrder reads and clears.
 */
#include "battle/fleet/press_area.h"

#include "battle/combat/laser.h"
#include "battle/fleet/aim_marker.h"
#include "battle/fleet/movement_range.h"
#include "battle/fleet/ship.h"
#include "battle/fleet/touch_box.h"

namespace zeppik {

namespace {
constexpr double kHalfWidth = 50;  // the same box for every ship, whatever its scale
}

void PressArea::onStep() {
    if (side_ == Side::Cir && g().TwoPlayer != 1) return;
    Ship* ship = world().first<Ship>(Ship::kindOf(side_, slot_));
    if (!ship) return;
    x = ship->x;
    y = ship->y;
    if (g().outcome()) return;
    holdPass(*ship);
    releasePass(*ship);
}

void PressArea::holdPass(Ship& ship) {
    const bool turnBased = g().GameType == 1;
    for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
        const rt::Touch& t = world().touch(slot);
        if (!t.held || !inBox(t, ship.x, ship.y, kHalfWidth)) continue;
        if (turnBased) {
            // One aim marker of the side at a time: it blocks every other arming until it ends.
            if (world().exists(AimMarker::kindOf(side_)) || ship.attacked != 0 || ship.moved != 1) continue;
            // The phase is not tested here: Ship::shoot drops the shot unless the side's attack
            // phase runs when the alarm goes off.
            ship.setAlarm(Ship::kFireAlarm, 15);
        } else {
            if (ship.alpha <= 0.5) continue;
            ship.setAlarm(Ship::kFireAlarm, 5);
        }
        world().create<AimMarker>(ship.x, ship.y, side_);
    }
}

void PressArea::releasePass(Ship& ship) {
    const GameState& s = g();
    const ShipGlobals& mine = ship.globals();
    for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
        const rt::Touch& t = world().touch(slot);
        if (!t.released || !inBox(t, ship.x, ship.y, kHalfWidth)) continue;
        bool may;
        if (s.GameType == 1) {
            const int movement = s.movement(side_);
            // A single laser of the side in flight blocks a selection; a double one does not.
            const rt::KindId single = Laser::kindOf(side_ == Side::Tri ? LaserKind::Tri : LaserKind::Cir);
            may = movement == 1 && !world().exists(single) && ship.moved == 0 && mine.select == 0 && mine.moveto == 0;
        } else {
            // In real time a move marker still standing means a move under way, since the ship
            // destroys it on arrival.
            may = !world().exists(familyKind(Family::MoveTo, side_, slot_)) && ship.alpha > 0.5 && mine.select == 0;
        }
        if (may) select(ship);
    }
}

void PressArea::select(Ship& ship) {
    // At most one ship of a side stays selected, because placeOrder takes the lowest selected
    // slot.
    for (int slot = 1; slot <= kShipsPerSide; ++slot) g().ship(side_, slot).select = slot == slot_ ? 1 : 0;
    // This must come before the create below, or it would end the new range too.
    world().each(MovementRange::kindOf(side_), [](rt::Instance& r) { r.destroy(); });
    world().create<MovementRange>(ship.x, ship.y, side_);
}

}  // namespace zeppik
