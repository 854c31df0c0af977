#pragma once
#include "base/game.h"

namespace zeppik {

// The seven power-ups, numbered as the kill path rolls them.
enum class PowerUpKind { DCannon = 1, Shield, Boost, Shrink, Grow, Shockwave, Invincibility };
inline constexpr int kPowerUpKinds = 7;

class Ship;

// obj_DCannonPU .. obj_InvincibilityPU: drifts on a diagonal, arms itself over 100
// frames, is collected by the first living ship of either side that touches it then, and is
// gone at an outcome.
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
