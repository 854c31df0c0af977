#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

class Ship;

// obj_Cir1MoveTo .. obj_Cir5MoveTo: where a Cir ship flies to. For the computer it is a
// large probe (scale 2.5) that holds itself inside the field's box, re-plans during its
// first five steps when it lands on a large meteor or beside another Cir ship, cancels
// the move over a meteor and detects the ship's arrival itself. Placed by player 2 it is a
// small fixed target at the touch point, and the ship tests its own arrival.
class CirMoveMarker final : public GameObject {
public:
    explicit CirMoveMarker(int slot);
    void onCreate() override;
    void onStep() override;
    void onDraw(rt::Canvas& canvas) override;
    void traceFields(rt::FieldList& out) const override;

    int slot() const { return slot_; }
    int timer{};  // the re-plan window
    double targetx{}, targety{};

private:
    bool computer() const { return g().TwoPlayer == 0; }
    Ship* ship() const;
    void meteorUnder(bool large);
    void besideShip(rt::Instance& other);
    void replan();
    int slot_;
};

}  // namespace zeppik
