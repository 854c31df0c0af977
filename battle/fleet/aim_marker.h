#pragma once
#include "base/game.h"

namespace zeppik {

// obj_TriTarget (player 1) and obj_CirTarget (player 2): the point a side's lasers fly to.
// It lives 25 frames and follows a held finger within 150 px, inside the field.
class AimMarker final : public GameObject {
public:
    explicit AimMarker(Side side);
    static rt::KindId kindOf(Side side);
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
};

}  // namespace zeppik
