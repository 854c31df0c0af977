#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Planet: stands at the level's planet point at a scale set by the level; brings its
// moon along and takes it away. Both sink during the closing sequence.
class Planet final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Planet");
    Planet() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
};

}  // namespace zeppik
