/*
 * The colours follow from the side alone: its pilot number is looked up in the game state during
 * creation.
 */
#include "battle/damage/death_burst.h"

#include "base/kinds.h"
#include "battle/damage/burst_colors.h"

namespace zeppik {

namespace {
const SidedKinds kKinds = sidedKinds("obj_TriExplosion", "obj_CirExplosion");
}

rt::KindId DeathBurst::kindOf(Side side) { return kKinds[std::size_t(side)]; }

void DeathBurst::onCreate() {
    deathBurst(world(), g().pilot(side_), x, y);
    destroy();
}

}  // namespace zeppik
