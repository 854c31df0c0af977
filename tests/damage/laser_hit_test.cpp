// Laser hits on hulls: which laser classes each side's ships react to, and the repulser
// timer that makes a ship ignore them.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/combat/laser.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::LaserKind;
using zeppik::Side;

namespace {
int explosions(const rt::FrameLog& log) {
    const auto calls = soundCalls(log);
    return int(std::count(calls.begin(), calls.end(), "play snd_Explosion"));
}
}  // namespace

// A laser laid on a ship between frames touches it in the next frame's collisions.
TEST(LaserHits, EachSideTakesTheOtherSidesLasersAndBothTakeTheReflectedOnes) {
    struct Case {
        LaserKind kind;
        Side side;
        int slot;
        int repulserTimer;
        bool destroyed;
        int explosionSounds;  // Cir ship 1's kill path starts the sound twice
    };
    const Case cases[] = {
        {LaserKind::Tri, Side::Tri, 2, 0, false, 0},  {LaserKind::Tri, Side::Cir, 4, 0, true, 1},
        {LaserKind::Tri, Side::Cir, 1, 0, true, 2},   {LaserKind::DTri, Side::Tri, 2, 0, false, 0},
        {LaserKind::DTri, Side::Cir, 4, 0, true, 1},  {LaserKind::Cir, Side::Tri, 2, 0, true, 1},
        {LaserKind::Cir, Side::Cir, 4, 0, false, 0},  {LaserKind::DCir, Side::Tri, 2, 0, true, 1},
        {LaserKind::DCir, Side::Cir, 1, 0, false, 0}, {LaserKind::AI, Side::Tri, 2, 0, true, 1},
        {LaserKind::AI, Side::Cir, 4, 0, false, 0},   {LaserKind::AID, Side::Tri, 2, 0, true, 1},
        {LaserKind::AID, Side::Cir, 1, 0, false, 0},  {LaserKind::R, Side::Tri, 2, 0, true, 1},
        {LaserKind::R, Side::Cir, 4, 0, true, 1},     {LaserKind::DR, Side::Tri, 2, 0, true, 1},
        {LaserKind::DR, Side::Cir, 1, 0, true, 2},
        // A running timer spares the hull down to its last frame.
        {LaserKind::R, Side::Tri, 2, 1, false, 0},    {LaserKind::Tri, Side::Cir, 1, 1, false, 0},
        {LaserKind::AID, Side::Tri, 2, 1200, false, 0},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.skipSplash();
        h.g().Pickup = 0;
        startBattle(h);
        zeppik::Ship& target = *ship(h, c.side, c.slot);
        h.g().ship(c.side, c.slot).RepulserTimer = c.repulserTimer;
        // A reflected laser takes its velocity and scale from the hand-over: here it stands.
        h.g().rvspeed = h.g().rhspeed = 0;
        h.g().rxscale = h.g().ryscale = 1;
        zeppik::Laser& laser = h.world().create<zeppik::Laser>(target.x, target.y, c.kind);
        h.run();
        const std::string what = std::string(laser.kindName()) + " on " + std::string(target.kindName()) +
                                 " with repulser timer " + std::to_string(c.repulserTimer);
        ASSERT_TRUE(h.world().overlaps(laser, target)) << what;  // the contact did happen
        EXPECT_EQ(target.alpha, c.destroyed ? 0 : 1) << what;
        EXPECT_EQ(explosions(h.log()), c.explosionSounds) << what;
        EXPECT_EQ(h.log().effects.size(), c.destroyed ? 4u : 0u) << what;
        EXPECT_EQ(h.g().ship(c.side, c.slot).RepulserTimer, c.repulserTimer) << what;  // no ring counts it here
    }
}
