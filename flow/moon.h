#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Moon: placed by the level beside its planet (dx to the right, dy upward).
class Moon final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Moon");
    Moon() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
};

}  // namespace zeppik
