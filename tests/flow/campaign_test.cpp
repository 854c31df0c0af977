// The whole campaign, played from the title screen: the pilot grid, levels 1 to 20 won one
// after another by lasers on the Cir fleet, the mothership, the closing sequence and the
// release that ends it.
#include <gtest/gtest.h>

#include "battle/combat/laser.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Laser;
using zeppik::LaserKind;
using zeppik::Side;

namespace {

void pressAndLift(GameHarness& h, double x, double y) {
    h.hold(0, x, y);
    h.run();
    h.release(0);
    h.run();
}

// Runs until the level is built (its backdrop stands) or `limit` frames have passed.
bool runToBattle(GameHarness& h, int limit = 1000) {
    for (int f = 0; f < limit && !h.exists("obj_Background"); ++f) h.run();
    return h.exists("obj_Background");
}

// A double laser laid on every living Cir ship: each ship's own handler destroys it (the
// mothership takes its killing hit through its shield).
void strikeTheCirFleet(GameHarness& h) {
    zeppik::eachSlot([&](Side side, int slot) {
        const zeppik::Ship* s = ship(h, side, slot);
        if (side == Side::Cir && s && s->alpha == 1) h.world().create<Laser>(s->x, s->y, LaserKind::DTri);
    });
}

TEST(Campaign, PlaysFromThePilotGridThroughAllTwentyOneLevelsToTheTitle) {
    GameHarness h(3);
    h.skipSplash();
    h.tap(0, 640, 100);  // skip the intro
    h.run(46);
    pressAndLift(h, 600, 440);  // "Campaign"
    h.run(10);
    pressAndLift(h, 550, 350);  // the Zeppik pilot
    ASSERT_EQ(h.g().Player1Character, 8);
    for (int level = 1; level <= 21; ++level) {
        ASSERT_TRUE(runToBattle(h)) << "level " << level << " was never built";
        ASSERT_EQ(h.g().Level[std::size_t(level)], 1) << "level " << level;
        // Win it: again if both fleets happened to fall in the same frame, which replays it.
        for (int attempt = 0; attempt < 5 && h.g().victory == 0; ++attempt) {
            h.run(3);
            strikeTheCirFleet(h);
            h.run(2);
        }
        ASSERT_EQ(h.g().victory, 1) << "level " << level;
        if (level == 21) break;
        for (int f = 0; f < 300 && h.exists("obj_Background"); ++f) h.run();  // the outcome wait
        ASSERT_FALSE(h.exists("obj_Background"));
        if (h.g().Level[std::size_t(level)] == 1) --level;  // both fleets fell: the same level again
    }
    // The final blasts, the closing sequence and its last page.
    for (int f = 0; f < 4000 && h.g().GameOver == 0; ++f) h.run();
    ASSERT_EQ(h.g().GameOver, 1);
    pressAndLift(h, 640, 360);
    h.run();
    EXPECT_EQ(h.count("obj_TitleScreen"), 1);
    EXPECT_EQ(h.count("obj_LevelSelect"), 0);
    EXPECT_EQ(h.g().Credits, 0);
}

}  // namespace
