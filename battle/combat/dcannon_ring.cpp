/*
 * Steps two visuals that follow their ship: a ring that runs once and ends by its own opacity, and
 * a glow that swings until its ship is destroyed.
 */
#include "battle/combat/dcannon_ring.h"

#include "base/fields.h"
#include "base/real.h"

namespace zeppik {

namespace {
// The glow's field with its value at its creation.
const Field<BoostGlow> kGlowFields[] = {
    {"fadein", &BoostGlow::fadein, 1},
};
}  // namespace

void DCannonRing::onCreate() {
    xscale = yscale = 0;
    alpha = 1;
    sprite = &world().sprite(kindSprite(kind()));
    const Ship* s = ship();
    if (!s || s->alpha < 0.5) destroy();
}

void DCannonRing::onStep() {
    alpha = counted(alpha - 0.005, 200);
    xscale = yscale = counted(xscale + 0.01, 100);
    // The result is ignored: a ring whose ship is gone fades out where it last stood.
    followShip();
    if (alpha <= 0) destroy();
}

void BoostGlow::onCreate() {
    xscale = yscale = 0.4;
    alpha = 0;
    startFields<BoostGlow>(*this, kGlowFields);
    sprite = &world().sprite(kindSprite(kind()));
}

void BoostGlow::traceFields(rt::FieldList& out) const { zeppik::traceFields<BoostGlow>(*this, kGlowFields, out); }

// From 0 to 0.501 in 167 frames, then between 0.501 and 0.099, 134 frames each way.
void BoostGlow::onStep() {
    followShip();
    alpha = counted(alpha + (fadein == 1 ? 0.003 : -0.003), 1000);
    if (alpha <= 0.1) fadein = 1;
    if (alpha >= 0.5) fadein = 0;
    if (shipDestroyed()) {
        // The globals are found by side and slot, so this works even when the ship instance is
        // gone.
        globals().Boost = 0;
        destroy();
    }
}

}  // namespace zeppik
