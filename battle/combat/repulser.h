#pragma once
#include "battle/combat/companion.h"

namespace zeppik {

// obj_Tri1Repulser .. obj_Cir5Repulser: the repulser ring. It pulses round its ship and
// counts down the ship's immunity timer, while which the ship ignores lasers; its creation
// makes the ship's repulser field. Once the timer is out it finishes its pulse and ends.
class RepulserRing final : public Companion {
public:
    RepulserRing(Side side, int slot) : Companion(Family::Repulser, side, slot) {}
    void onCreate() override;
    void onStep() override;
};

// obj_Tri1RepulserCollision .. obj_Cir5RepulserCollision: the repulser field round the ship,
// invisible but for the flash of a laser it turns back. It lives for its timer, which the
// ring's creator writes, and ends with its ship.
class RepulserField final : public Companion {
public:
    RepulserField(Side side, int slot) : Companion(Family::RepulserCollision, side, slot) {}
    static rt::KindId kindOf(Side side, int slot) { return familyKind(Family::RepulserCollision, side, slot); }
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    int timer{};  // frames of life left
};

// Gives the ship a repulser: a ring and its field when it has no field, then the immunity
// and the field's life from their full values (1200 and 1210 frames turn-based, 500 and 510
// in real time), restarting both when the field still stands.
void giveRepulser(Ship& ship);

}  // namespace zeppik
