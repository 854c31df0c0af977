#include "flow/planet.h"

#include <iterator>

#include "battle/fleet/mothership.h"
#include "flow/levels.h"
#include "flow/moon.h"

namespace zeppik {

namespace {
// Its scale by level, from 1: a tenth of the level from level 4 on, and 2 in the last.
constexpr double kScales[] = {0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1,
                              1.2, 1.3,  1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2,   2};
static_assert(std::size(kScales) == kLevels, "the planet's table kScales needs a scale for each of the kLevels levels");
}  // namespace

void Planet::onCreate() {
    world().create<Moon>(x, y);
    xscale = yscale = ofLevel(kScales, g().level());
    depth = 900;
    sprite = &world().sprite(kindSprite(kind()));
}

void Planet::onStep() {
    // Twice the moon's speed of 0.05, so the moon lags behind as both sink.
    if (closingSequenceRuns(*this)) setVspeed(0.1);
}

void Planet::onDestroy() {
    world().each(Moon::kKind, [](rt::Instance& moon) { moon.destroy(); });
}

}  // namespace zeppik
