#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// One-shot explosions: each plays its sound, asks for its particle effects and ends
// inside its own creation, so nothing ever touches a live one.

// obj_Explosion: white, where a small meteor breaks on a shield or a shockwave.
class Explosion final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Explosion");
    Explosion() : GameObject(kKind) {}
    void onCreate() override;
};

// obj_MeteorExplosion: grey, where a meteor breaks.
class MeteorExplosion final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_MeteorExplosion");
    MeteorExplosion() : GameObject(kKind) {}
    void onCreate() override;
};

// obj_MSExplosion: one of the mothership's final blasts, in its pilot's colours.
class MSExplosion final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_MSExplosion");
    MSExplosion() : GameObject(kKind) {}
    void onCreate() override;
};

}  // namespace zeppik
