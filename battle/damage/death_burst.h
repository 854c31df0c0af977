#pragma once
#include "base/game.h"

namespace zeppik {

// obj_TriExplosion and obj_CirExplosion: made by a ship's step one frame after its death;
// shows the death burst a second time at the same point and ends inside its creation.
class DeathBurst final : public GameObject {
public:
    explicit DeathBurst(Side side)
        : GameObject(kindOf(side)), side_(side) {}
    static rt::KindId kindOf(Side side);
    void onCreate() override;

private:
    Side side_;
};

}  // namespace zeppik
