#pragma once
#include "flow/game.h"
#include "flow/kinds.h"

namespace zeppik {

// obj_Tri1PressArea .. obj_Cir5PressArea: each ship's press box, made at the ship's
// creation. It takes the player's orders for its ship; until those are wired it only
// stands where its ship was made.
class PressArea final : public GameObject {
public:
    PressArea(Side side, int slot) : GameObject(shipKind(side, slot, "PressArea")), side_(side), slot_(slot) {}
    Side side() const { return side_; }
    int slot() const { return slot_; }

private:
    Side side_;
    int slot_;
};

}  // namespace zeppik
