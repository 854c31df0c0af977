/*
 * Sets off the burst for its side's character, then ends during its creation.
 */
#include "damage/death_burst.h"

#include "damage/burst_colors.h"

namespace zeppik {

void DeathBurst::onCreate() {
    deathBurst(world(), side_ == Side::Tri ? g().Player1Character : g().Player2Character, x, y);
    destroy();
}

}  // namespace zeppik
