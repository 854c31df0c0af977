#pragma once
#include "battle/combat/companion.h"

namespace zeppik {

// obj_Tri1DCannonRing .. obj_Cir5DCannonRing: the ring a ship with the double cannon sends
// out every 200 frames. It grows to scale 2 while it fades over 200 frames, at its ship's
// place; one made for a destroyed ship is gone at once.
class DCannonRing final : public Companion {
public:
    DCannonRing(Side side, int slot) : Companion(Family::DCannonRing, side, slot) {}
    void onCreate() override;
    void onStep() override;
};

// obj_Tri1BoostEffect .. obj_Cir5BoostEffect: the glow of a boosted ship, slowly swinging
// between faint and bright. When its ship is destroyed it takes the boost away and ends.
class BoostGlow final : public Companion {
public:
    BoostGlow(Side side, int slot) : Companion(Family::BoostEffect, side, slot) {}
    static rt::KindId kindOf(Side side, int slot) { return familyKind(Family::BoostEffect, side, slot); }
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    int fadein{};  // 1 while the glow brightens
};

}  // namespace zeppik
