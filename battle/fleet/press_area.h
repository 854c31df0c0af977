#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

class Ship;

// obj_Tri1PressArea .. obj_Cir5PressArea: turns the touches on one ship into its orders.
// A held touch in the 100 px box arms the ship's shot and places the side's aim marker; a
// release there selects the ship and opens the side's movement range. The Cir boxes act
// only while a second player flies the Cir fleet.
class PressArea final : public GameObject {
public:
    PressArea(Side side, int slot) : GameObject(familyKind(Family::PressArea, side, slot)), side_(side), slot_(slot) {}
    void onStep() override;

private:
    void holdPass(Ship& ship);
    void releasePass(Ship& ship);
    void select(Ship& ship);
    Side side_;
    int slot_;
};

}  // namespace zeppik
