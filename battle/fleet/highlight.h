#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Tri1Highlight .. obj_Cir5Highlight: marks a ship that may still act in the turn-based
// phase: the move mark while it may take a move order, the attack mark while it may fire.
// Its ship makes and removes it; it ends as soon as the ship moves, and at an outcome it
// uses up the ship's move and shot.
class Highlight final : public GameObject {
public:
    Highlight(Side side, int slot) : GameObject(kindOf(side, slot)), side_(side), slot_(slot) {}
    static rt::KindId kindOf(Side side, int slot) { return familyKind(Family::Highlight, side, slot); }
    void onCreate() override;
    void onStep() override;
    void onDraw(rt::Canvas& canvas) override;

private:
    Side side_;
    int slot_;
    const rt::Sprite* move_ = nullptr;
    const rt::Sprite* attack_ = nullptr;
};

}  // namespace zeppik
