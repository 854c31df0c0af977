#pragma once
#include "base/game.h"
#include "base/powerup_kinds.h"

namespace zeppik {

// obj_DCannonText .. obj_GrowText: the name of a collected power-up, shown at the collector,
// rising a pixel a frame and fading out in 112 frames, in the power-up's colour.
class Caption final : public GameObject {
public:
    explicit Caption(PowerUpKind kind);
    static rt::KindId kindOf(PowerUpKind kind);
    void onCreate() override;
    void onStep() override;
    void onDraw(rt::Canvas& canvas) override;
    void traceFields(rt::FieldList& out) const override;

    double textalpha{};

private:
    PowerUpKind kind_;
};

}  // namespace zeppik
