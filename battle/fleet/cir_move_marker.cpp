#include "battle/fleet/cir_move_marker.h"

#include <algorithm>
#include <cmath>

#include "base/fields.h"
#include "battle/combat/meteor.h"
#include "battle/fleet/computer_rule.h"
#include "battle/fleet/ship.h"

namespace zeppik {

namespace {
// The marker's fields with their values at its creation; the computer's marker then takes
// its creation point as its target.
const Field<CirMoveMarker> kFields[] = {
    {"timer", &CirMoveMarker::timer, 5},
    {"targetx", &CirMoveMarker::targetx},
    {"targety", &CirMoveMarker::targety},
};
}  // namespace

CirMoveMarker::CirMoveMarker(int slot) : GameObject(familyKind(Family::MoveTo, Side::Cir, slot)), slot_(slot) {
    onContact(SmallMeteor::kKind, [this](rt::Instance&) { meteorUnder(false); });
    onContact(LargeMeteor::kKind, [this](rt::Instance&) { meteorUnder(true); });
    for (int other = 1; other <= kShipsPerSide; ++other)
        if (other != slot) onContact(Ship::kindOf(Side::Cir, other), [this](rt::Instance& s) { besideShip(s); });
}

Ship* CirMoveMarker::ship() const { return world().first<Ship>(Ship::kindOf(Side::Cir, slot_)); }

void CirMoveMarker::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    startFields<CirMoveMarker>(*this, kFields);
    depth = 10;
    if (computer()) {
        targetx = x;
        targety = y;
        xscale = yscale = 2.5;
    } else {
        xscale = yscale = 0.3;
    }
}

void CirMoveMarker::onStep() {
    timer = std::max(timer - 1, 0);
    if (!computer()) return;
    x = std::clamp(targetx, 50.0, 1230.0);
    y = std::clamp(targety, 50.0, 670.0);
    Ship* s = ship();
    ShipGlobals& order = g().ship(Side::Cir, slot_);
    if (s && order.moveto == 1 && world().containsPoint(*s, x, y)) {
        s->setHspeed(0);
        s->setVspeed(0);
        s->speedValue = 0;
        s->moved = 1;
        s->attacked = 0;
        order.moveto = 0;
        destroy();
    }
}

// The computer's probe stays unseen: the ship's flight shows where it goes.
void CirMoveMarker::onDraw(rt::Canvas& canvas) {
    if (!computer()) GameObject::onDraw(canvas);
}

void CirMoveMarker::replan() {
    const Ship* s = ship();
    if (!s) return;
    const Target t = AIMovementCir(slot_, s->x, s->y, g().level(), world().random());
    targetx = t.x;
    targety = t.y;
}

// A meteor under the probe cancels the move at the ship's own position; a large one
// re-plans instead while the window is open.
void CirMoveMarker::meteorUnder(bool large) {
    if (Ship* s = ship()) {
        targetx = s->x;
        targety = s->y;
        s->setHspeed(0);
        s->setVspeed(0);
    }
    if (large && timer > 0 && computer()) replan();
}

void CirMoveMarker::besideShip(rt::Instance& other) {
    // In level 21 an escort's probe that touches the mothership goes below it.
    if (slot_ != 1 && rt::as<Ship>(other).isMothership()) {
        targety = other.y + 200;
        return;
    }
    if (timer > 0 && computer() && std::abs(other.x - x) < 50 && std::abs(other.y - y) < 50) replan();
}

void CirMoveMarker::traceFields(rt::FieldList& out) const { zeppik::traceFields<CirMoveMarker>(*this, kFields, out); }

}  // namespace zeppik
