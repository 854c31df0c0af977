#include "flow/moon.h"

#include "battle/fleet/mothership.h"
#include "flow/levels.h"
#include "flow/planet.h"

namespace zeppik {

void Moon::onCreate() {
    const int level = g().level();
    double offset = 100, scale = level / 10.0;
    if (level >= 1 && level <= 11) {
        offset = 30 + 20 * level;
        scale = level == 1 ? 0.2 : level == 2 ? 0.25 : level == 3 ? 0.3 : level / 10.0;
    } else if (level == 21) {
        x += 300;
        y -= 700;
        scale = 1;
        offset = 0;
    }
    x += offset;
    y -= offset;
    xscale = yscale = scale;
    depth = 890;  // in front of its planet, behind the battle
    sprite = &world().sprite(kindSprite(kind()));
}

void Moon::onStep() {
    if (closingSequenceRuns(*this)) setVspeed(0.05);
}

}  // namespace zeppik
