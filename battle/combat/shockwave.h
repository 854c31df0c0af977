#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_TriShockwave and obj_CirShockwave: the blast of the shockwave pickup, at the spot
// where a ship of that side collected it. It grows by 0.05 and fades by 0.02 a frame and is
// gone at its 45th step, whatever happens around it; the other side's ships and every meteor
// it reaches break by their own handlers.
class Shockwave final : public GameObject {
public:
    explicit Shockwave(Side side);
    static rt::KindId kindOf(Side side);
    void onCreate() override;
    void onStep() override;

private:
    Side side_;
};

}  // namespace zeppik
