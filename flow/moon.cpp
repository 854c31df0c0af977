#include "flow/moon.h"

#include <iterator>

#include "battle/fleet/mothership.h"
#include "flow/levels.h"
#include "flow/planet.h"

namespace zeppik {

namespace {
struct Place {
    double dx, dy;  // from its planet, to the right and up
    double scale;   // its planet's, but in the last level
};

// By level, from 1: it stands further out as the levels go up to 11, then 100 px out.
// clang-format off
constexpr Place kPlaces[] = {
    {50, 50, 0.2},    {70, 70, 0.25},   {90, 90, 0.3},    {110, 110, 0.4},  {130, 130, 0.5},  {150, 150, 0.6},
    {170, 170, 0.7},  {190, 190, 0.8},  {210, 210, 0.9},  {230, 230, 1},    {250, 250, 1.1},  {100, 100, 1.2},
    {100, 100, 1.3},  {100, 100, 1.4},  {100, 100, 1.5},  {100, 100, 1.6},  {100, 100, 1.7},  {100, 100, 1.8},
    {100, 100, 1.9},  {100, 100, 2},    {300, 700, 1},
};
// clang-format on
static_assert(std::size(kPlaces) == kLevels, "the moon's table kPlaces needs a place for each of the kLevels levels");
}  // namespace

void Moon::onCreate() {
    const Place& place = ofLevel(kPlaces, g().level());
    x += place.dx;
    y -= place.dy;
    xscale = yscale = place.scale;
    depth = 890;  // in front of its planet, behind the battle
    sprite = &world().sprite(kindSprite(kind()));
}

void Moon::onStep() {
    if (closingSequenceRuns(*this)) setVspeed(0.05);
}

}  // namespace zeppik
