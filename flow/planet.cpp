#include "flow/planet.h"

#include "battle/fleet/mothership.h"
#include "flow/levels.h"
#include "flow/moon.h"

namespace zeppik {

void Planet::onCreate() {
    world().create<Moon>(x, y);
    const int level = g().level();
    double scale = 2;  // level 21
    if (level == 1) scale = 0.2;
    else if (level == 2) scale = 0.25;
    else if (level == 3) scale = 0.3;
    else if (level >= 4 && level <= 20) scale = level / 10.0;
    xscale = yscale = scale;
    depth = 900;
    sprite = &world().sprite(kindSprite(kind()));
}

void Planet::onStep() {
    if (closingSequenceRuns(*this)) setVspeed(0.1);
}

void Planet::onDestroy() {
    world().each(Moon::kKind, [](rt::Instance& moon) { moon.destroy(); });
}

}  // namespace zeppik
