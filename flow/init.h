#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Init: stands in the main room; gives the six settings their defaults once per run
// and hands over to the title screen.
class Init final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Init");
    Init() : GameObject(kKind) {}
    void onCreate() override;
};

}  // namespace zeppik
