#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Ping: grows and fades at the spot of a new move order over 50 frames.
class Ping final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Ping");
    Ping() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
};

}  // namespace zeppik
