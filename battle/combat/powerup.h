#pragma once
#include "base/game.h"
#include "base/powerup_kinds.h"

namespace zeppik {

class Ship;

// obj_DCannonPU .. obj_InvincibilityPU: drifts on a diagonal, arms itself over 100
// frames, is collected by the first living ship of either side that touches it then, and is
// gone at an outcome. What a kind does is its row of the power-up table.
class PowerUp final : public GameObject {
public:
    explicit PowerUp(int kind);
    static rt::KindId kindOf(PowerUpKind k);
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    PowerUpKind kind() const { return kind_; }
    int timer{};  // frames until a ship can collect it

private:
    void collect(Ship& ship);
    PowerUpKind kind_;
};

}  // namespace zeppik
