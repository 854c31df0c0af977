#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// The pieces a breaking shield throws out: they drift, spin and fade out over 100 frames,
// touch nothing and outlive the match reset. obj_ShieldFragment from every shield,
// obj_MSDebris, larger, from the mothership's.
class Shard : public GameObject {
public:
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    double rotate{};  // degrees a frame

protected:
    Shard(rt::KindId kind, double smallest, double largest)
        : GameObject(kind), smallest_(smallest), largest_(largest) {}

private:
    double smallest_, largest_;
};

class ShieldFragment final : public Shard {
public:
    static inline const rt::KindId kKind = objectKind("obj_ShieldFragment");
    ShieldFragment() : Shard(kKind, 0.2, 0.8) {}
};

class MSDebris final : public Shard {
public:
    static inline const rt::KindId kKind = objectKind("obj_MSDebris");
    MSDebris() : Shard(kKind, 0.8, 2) {}
};

}  // namespace zeppik
