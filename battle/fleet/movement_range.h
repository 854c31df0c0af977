#pragma once
#include "base/game.h"

namespace zeppik {

// obj_Player1MovementRange and obj_Player2MovementRange: the translucent area around the
// selected ship of a side. The first held touch inside it gives that ship its move order:
// the move marker and a ping at the finger, and the range closes.
class MovementRange final : public GameObject {
public:
    explicit MovementRange(Side side);
    static rt::KindId kindOf(Side side);
    void onCreate() override;
    void onStep() override;

private:
    bool covers(const rt::Touch& t) const;
    void placeOrder(const rt::Touch& t);
    Side side_;
};

}  // namespace zeppik
