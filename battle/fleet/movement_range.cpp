/*
 * Each step looks for a held touch inside the range before anything else, and the first one found
 * becomes the selected ship's move order. placeOrder hands over through shared state: it sets the
 * ship's moveto flag and leaves a marker, which Ship::steerAndArrive then follows. Without such a
 * touch the range stays open until the match has an outcome.
 */
#include "battle/fleet/movement_range.h"

#include "battle/fleet/cir_move_marker.h"
#include "battle/fleet/ping.h"
#include "battle/fleet/ship.h"
#include "battle/fleet/tri_move_marker.h"

namespace zeppik {

namespace {
const SidedKinds kKinds = sidedKinds("obj_Player1MovementRange", "obj_Player2MovementRange");
}

rt::KindId MovementRange::kindOf(Side side) { return kKinds[std::size_t(side)]; }

MovementRange::MovementRange(Side side) : GameObject(kindOf(side)), side_(side) {}

void MovementRange::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    alpha = 0.3;
    xscale = yscale = 1.5;
    depth = 20;
    sound(Snd::Select);
}

// The reach is the whole rectangle of the image at its scale, corners included.
bool MovementRange::covers(const rt::Touch& t) const {
    const double left = x - sprite->originX * xscale, top = y - sprite->originY * yscale;
    return left <= t.x && t.x < left + sprite->width * xscale && top <= t.y && t.y < top + sprite->height * yscale;
}

void MovementRange::placeOrder(const rt::Touch& t) {
    sound(Snd::Beep);
    for (int slot = 1; slot <= kShipsPerSide; ++slot) {
        ShipGlobals& ship = g().ship(side_, slot);
        if (ship.select != 1) continue;
        // In turn-based play, moved at 1 keeps PressArea from selecting the ship again before it
        // has shot.
        world().each(Ship::kindOf(side_, slot), [](rt::Instance& s) { rt::as<Ship>(s).moved = 1; });
        ship.moveto = 1;
        if (side_ == Side::Tri) world().create<TriMoveMarker>(t.x, t.y, slot);
        else world().create<CirMoveMarker>(t.x, t.y, slot);
        ship.select = 0;
        world().create<Ping>(t.x, t.y);
        break;
    }
    destroy();
}

void MovementRange::onStep() {
    for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
        const rt::Touch& t = world().touch(slot);
        if (t.held && covers(t)) {
            placeOrder(t);
            return;
        }
    }
    for (int slot = 1; slot <= kShipsPerSide; ++slot) {
        const ShipGlobals& ship = g().ship(side_, slot);
        // Set after the touch test, so the wider reach counts from the next step on.
        if (ship.select == 1 && ship.Boost == 1) xscale = yscale = 2;
    }
    if (g().outcome()) destroy();
}

}  // namespace zeppik
