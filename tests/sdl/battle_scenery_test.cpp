// The levels' planet and moon as the real renderer shows them: dark and quiet, so the battle
// reads before them where they fill most of the field.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/sdl/screen_pixels.h"
#include "tests/support/match.h"

namespace {

using namespace screen_pixels;
using testing_support::GameHarness;

constexpr double kMoonRadius = 330;    // scenery/battle_moon.svg: the disc's radius in its own pixels
constexpr double kPlanetRadius = 440;  // scenery/battle_planet.svg

// The luminances of the field's pixels inside a disc, leaving out those inside a second one.
std::vector<double> disc(const Image& image, double cx, double cy, double r, double ox = 0, double oy = 0,
                         double orad = 0) {
    std::vector<double> out;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) >= r) continue;
            if (std::hypot(x + 0.5 - ox, y + 0.5 - oy) < orad) continue;
            out.push_back(luminance(at(image, x, y)));
        }
    return out;
}

bool scenery(const rt::Instance& i) {
    return i.kindName() == "obj_Background" || i.kindName() == "obj_Planet" || i.kindName() == "obj_Moon";
}

// From level 13 on the moon covers most of the field (scale 1.3 to 2) in front of the planet.
// Empty space is about 0.01; the median of the disc stays within 0.035, and its craters and seas
// are soft: in the middle of the disc the brightest tenth stands less than 1.4:1 above the darkest.
TEST(BattleScenery, PlanetAndMoonStayNearTheDarknessOfSpaceInTheLateLevels) {
    for (int level = 13; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness h;
        testing_support::buildNow(h, level);
        const rt::Instance* moon = h.first("obj_Moon");
        const rt::Instance* planet = h.first("obj_Planet");
        ASSERT_TRUE(moon && planet);
        const Image image = render([&](rt::Canvas& c) { drawWorld(h.world(), c, scenery); });
        // A rim 3% wide is left out: the outline and what antialiases into space.
        const std::vector<double> moonDisc = disc(image, moon->x, moon->y, 0.97 * kMoonRadius * moon->xscale);
        ASSERT_GT(moonDisc.size(), 100000u);
        EXPECT_LE(quantile(moonDisc, 0.5), 0.035);
        EXPECT_GT(quantile(moonDisc, 0.5), 0.01);  // still a body, not a hole in space
        // Craters and seas, away from the shading toward the limb: the title screen's moon shows
        // them at 1.5:1 and more.
        const std::vector<double> middle = disc(image, moon->x, moon->y, 0.5 * kMoonRadius * moon->xscale);
        ASSERT_GT(middle.size(), 10000u);
        EXPECT_LT(contrast(quantile(middle, 0.9), quantile(middle, 0.1)), 1.4);
        const std::vector<double> planetDisc = disc(image, planet->x, planet->y, 0.97 * kPlanetRadius * planet->xscale,
                                                    moon->x, moon->y, kMoonRadius * moon->xscale);
        ASSERT_GT(planetDisc.size(), 10000u);
        EXPECT_LE(quantile(planetDisc, 0.5), 0.035);
    }
}

}  // namespace
