#pragma once
#include "battle/combat/companion.h"

namespace zeppik {

// obj_Tri1Shield .. obj_Cir5Shield: a bubble on its ship that takes the hits of lasers and
// small meteors until its health runs out, then shatters. It fades to a faint glow and
// flashes at every hit. In level 21 obj_Cir1Shield is the mothership's, larger and stronger.
class Shield final : public Companion {
public:
    Shield(Side side, int slot) : Companion(Family::Shield, side, slot) {}
    static rt::KindId kindOf(Side side, int slot) { return familyKind(Family::Shield, side, slot); }

    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    // A hit by a laser, a small meteor or (in level 21) a Tri ship: the damage, and the flash.
    void hit(double damage) {
        shieldhealth -= damage;
        alpha = 1;
    }

    double shieldhealth{};

private:
    bool isMothershipsShield() const {
        const Ship* s = ship();
        return side() == Side::Cir && slot() == 1 && s && s->isMothership();
    }
    void shatter();
};

}  // namespace zeppik
