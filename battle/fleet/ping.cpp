/*
 * Each step fades the ping by 0.02 and widens it by 0.01, ending near scale 0.5.
 */
#include "battle/fleet/ping.h"

#include "base/real.h"

namespace zeppik {

void Ping::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    xscale = yscale = 0;
    alpha = 1;
    depth = -5;
}

void Ping::onStep() {
    alpha -= 0.02;
    xscale += 0.01;
    yscale = xscale;
    if (!above(alpha, 0)) destroy();
}

}  // namespace zeppik
