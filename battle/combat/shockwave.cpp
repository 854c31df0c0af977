/*
 * Swells and fades a side's shockwave each step until it destroys itself.
 */
#include "battle/combat/shockwave.h"

#include "base/real.h"

namespace zeppik {

namespace {
const SidedKinds kKinds = sidedKinds("obj_TriShockwave", "obj_CirShockwave");
}

rt::KindId Shockwave::kindOf(Side side) { return kKinds[std::size_t(side)]; }

Shockwave::Shockwave(Side side) : GameObject(kindOf(side)), side_(side) {}

void Shockwave::onCreate() {
    alpha = 0.9;
    xscale = yscale = 0;
    sprite = &world().sprite(kindSprite(kind()));
}

void Shockwave::onStep() {
    xscale = yscale = counted(xscale + 0.05, 20);
    alpha = counted(alpha - 0.02, 50);
    // From 0.9 at 0.02 a step, alpha takes 45 steps, while the scale reaches 2.25.
    if (alpha <= 0) destroy();
}

}  // namespace zeppik
