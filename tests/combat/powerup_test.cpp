// Power-ups: their drift and their 100-frame arming.
#include <gtest/gtest.h>

#include <set>

#include "battle/combat/powerup.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::PowerUp;

TEST(PowerUps, ArmAtTheirHundredthStep) {
    GameHarness h;
    startBattle(h);
    PowerUp& p = h.world().create<PowerUp>(600, 360, int(zeppik::PowerUpKind::Shield));
    EXPECT_EQ(p.timer, 100);
    h.run(99);
    EXPECT_EQ(p.timer, 1);
    h.run();
    EXPECT_EQ(p.timer, 0);
    // Five more frames show that the count stops at 0; a plain decrement would leave the timer at
    // -5 here.
    h.run(5);
    EXPECT_EQ(p.timer, 0);
}

TEST(PowerUps, DriftDiagonallyAtOneOfFourSpeedsOnEachAxis) {
    GameHarness h;
    startBattle(h);
    std::set<double> hs, vs;
    for (int i = 0; i < 80; ++i) {
        PowerUp& p = h.world().create<PowerUp>(600, 360, 1 + i % zeppik::kPowerUpKinds);
        hs.insert(p.hspeed());
        vs.insert(p.vspeed());
    }
    // Comparing whole sets fails on a speed that was not drawn as well as on an unexpected one.
    // Zero is not in the set, so neither axis may stand still.
    const std::set<double> speeds = {-0.2, -0.1, 0.1, 0.2};
    EXPECT_EQ(hs, speeds);
    EXPECT_EQ(vs, speeds);
    PowerUp& p = h.world().create<PowerUp>(600, 360, 3);
    const double x = p.x, y = p.y;
    h.run(10);
    // The speeds are in pixels per frame: 0.2 across moves it 2 px in ten frames. The tolerance
    // absorbs the rounding of repeated additions, since 0.1 has no exact binary form.
    EXPECT_NEAR(p.x, x + 10 * p.hspeed(), 1e-9);
    EXPECT_NEAR(p.y, y + 10 * p.vspeed(), 1e-9);
}

TEST(PowerUps, GoneInTheirFirstStepAfterEitherOutcome) {
    for (int victory : {0, 1}) {
        GameHarness h;
        startBattle(h);
        h.world().create<PowerUp>(600, 360, int(zeppik::PowerUpKind::Grow));
        h.run(3);
        EXPECT_EQ(h.count("obj_GrowPU"), 1);
        (victory ? h.g().victory : h.g().defeat) = 1;
        h.run();
        EXPECT_EQ(h.count("obj_GrowPU"), 0) << (victory ? "victory" : "defeat");
    }
}
