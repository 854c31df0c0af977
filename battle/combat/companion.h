#pragma once
#include "base/game.h"
#include "base/kinds.h"
#include "battle/fleet/ship.h"

namespace zeppik {

// An object that belongs to one ship: its shield, repulser ring and field, double-cannon
// ring or boost glow. Each family is one class over side and slot; each member names its
// own ship by that pair and follows it in its own step.
class Companion : public GameObject {
public:
    Side side() const { return side_; }
    int slot() const { return slot_; }
    // Its ship, the one instance of that ship's kind; none once the match reset has run.
    Ship* ship() const { return world().first<Ship>(shipKind(side_, slot_)); }
    ShipGlobals& globals() const { return g().ship(side_, slot_); }

protected:
    Companion(Family family, Side side, int slot) : GameObject(familyKind(family, side, slot)), side_(side), slot_(slot) {}
    // Moves onto its ship; false when there is none.
    bool followShip() {
        const Ship* s = ship();
        if (!s) return false;
        x = s->x;
        y = s->y;
        return true;
    }
    // Whether its ship has been destroyed (or is gone).
    bool shipDestroyed() const {
        const Ship* s = ship();
        return !s || s->alpha == 0;
    }

private:
    Side side_;
    int slot_;
};

}  // namespace zeppik
