#pragma once
#include "flow/game.h"
#include "flow/kinds.h"

namespace zeppik {

// obj_Cir1MoveTo .. obj_Cir5MoveTo: where a Cir ship flies to. Placed by player 2 it is a
// small fixed target at the touch point; the ship tests its own arrival.
class CirMoveMarker final : public GameObject {
public:
    explicit CirMoveMarker(int slot) : GameObject(shipKind(Side::Cir, slot, "MoveTo")), slot_(slot) {}
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    int slot() const { return slot_; }
    int timer = 5;  // the re-plan window
    double targetx = 0, targety = 0;

private:
    int slot_;
};

}  // namespace zeppik
