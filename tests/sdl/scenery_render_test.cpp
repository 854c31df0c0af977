// The planet and moon as the real renderer shows them: the planet covers the title word on
// the sub-screens, and the moon is seen wherever the title screen and the levels place it.
// Each check draws a scene twice, with and without one thing, and counts the pixels it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "frontend/title_screen.h"
#include "tests/sdl/screen_pixels.h"
#include "tests/support/match.h"

namespace {

using namespace screen_pixels;
using testing_support::GameHarness;

constexpr double kMoonRadius = 330;  // scenery/moon.svg and battle_moon.svg: the disc's radius in their own pixels

int changed(const Image& a, const Image& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += std::abs(a[i].r - b[i].r) > 3 || std::abs(a[i].g - b[i].g) > 3 || std::abs(a[i].b - b[i].b) > 3;
    return n;
}

// The pixels of the field inside a disc.
int discInField(double cx, double cy, double r) {
    int n = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) n += std::hypot(x + 0.5 - cx, y + 0.5 - cy) < r;
    return n;
}

zeppik::TitleScreen* title(GameHarness& h) { return h.first<zeppik::TitleScreen>("obj_TitleScreen"); }

// The main menu at rest, its title word shown.
void openMainMenu(GameHarness& h) {
    h.skipSplash();
    h.tap(0, 640, 100);
    h.run(46);
}

// A sub-screen at rest: the planet risen to y 350 at scale 0.8.
void openOptions(GameHarness& h) {
    openMainMenu(h);
    h.hold(0, 600, 620);  // "Options"
    h.run();
    h.release(0);
    h.run(130);
    ASSERT_EQ(title(h)->planetlocy, 350);
    ASSERT_DOUBLE_EQ(title(h)->planetxscale, 0.8);
}

TEST(SceneryRender, ThePlanetCoversTheWholeTitleWordOnTheSubScreens) {
    GameHarness h;
    openOptions(h);
    zeppik::TitleScreen& t = *title(h);
    const Image shown = render([&](rt::Canvas& c) { t.onDraw(c); });
    t.brennixfade = 0;
    const Image hidden = render([&](rt::Canvas& c) { t.onDraw(c); });
    EXPECT_EQ(changed(shown, hidden), 0);
    // The same two drawings with the planet out of the way do show the word.
    t.planetlocy = 2000;
    const Image bare = render([&](rt::Canvas& c) { t.onDraw(c); });
    t.brennixfade = 0.9;
    EXPECT_GT(changed(bare, render([&](rt::Canvas& c) { t.onDraw(c); })), 5000);
}

// Draws the title screen with and without its moon; the moon must show over at least the
// given share of its disc.
void expectMoonShows(zeppik::TitleScreen& t, double share, const char* where) {
    const Image with = render([&](rt::Canvas& c) { t.onDraw(c); });
    const double scale = t.moonxscale;
    t.moonxscale = 0;  // not drawn
    const Image without = render([&](rt::Canvas& c) { t.onDraw(c); });
    t.moonxscale = scale;
    const double disc = M_PI * std::pow(kMoonRadius * scale, 2);
    EXPECT_GE(changed(with, without), share * disc) << where;
}

TEST(SceneryRender, TheMoonRisesBehindThePlanetOnTheMainMenuAndTheSubScreens) {
    // Planet and moon are placed by the title screen: on the main menu the planet at
    // (600, 1150) scale 2 and the moon at (900, 471) scale 2 / 1.9; on a sub-screen the planet
    // at (600, 350) scale 0.8 and the moon at (900, 231) scale 0.8 / 1.9. Drawn behind the
    // planet, a fifth of its disc at least stands clear of it.
    GameHarness h;
    openMainMenu(h);
    expectMoonShows(*title(h), 0.2, "main menu");
    GameHarness sub;
    openOptions(sub);
    expectMoonShows(*title(sub), 0.2, "sub-screen");
}

TEST(SceneryRender, TheMoonStandsInFrontOfThePlanetInEveryLevel) {
    for (int level = 1; level <= 21; ++level) {
        GameHarness h;
        testing_support::startBattle(h, {level});
        rt::Instance* moon = h.first("obj_Moon");
        ASSERT_TRUE(moon) << level;
        const Image with = render([&](rt::Canvas& c) { drawWorld(h.world(), c); });
        moon->alpha = 0;
        const Image without = render([&](rt::Canvas& c) { drawWorld(h.world(), c); });
        // Ships, meteors and the dial may stand in front of it; most of it is seen.
        const int field = discInField(moon->x, moon->y, kMoonRadius * moon->xscale);
        ASSERT_GT(field, 0) << level;
        EXPECT_GE(changed(with, without), 0.6 * field) << "level " << level;
    }
}

}  // namespace
