/*
 * Runs whole battles through a real game instance and checks how ships are hidden, animated, sped
 * up, scaled and steered. Each test builds a level, sets ship or global state directly, runs a
 * counted number of frames and reads the ship's fields. A ship has already taken its first step
 * when startBattle returns, so frame counts here run one below step numbers. Many doubles are
 * compared exactly, so the ship's values have to land on the decimal itself, with no accumulated
 * rounding error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

TEST(Ships, ShipCountHidesTheSameSlotsOnBothSides) {
    // Indexed by the ship count itself, hence the empty entry for 0. A count of 2 keeps slots 2
    // and 4, so slots 1, 3 and 5 must read alpha 0 and dead 1.
    const std::vector<std::vector<int>> kept = {{}, {3}, {2, 4}, {1, 3, 5}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}};
    for (int count = 1; count <= 5; ++count) {
        GameHarness h;
        h.skipSplash();
        // Set before the battle is built, because the build is what applies the count.
        h.g().ShipCount = count;
        startBattle(h);
        h.run();
        for (Side side : {Side::Tri, Side::Cir})
            for (int slot = 1; slot <= 5; ++slot) {
                const bool stays = std::count(kept[std::size_t(count)].begin(), kept[std::size_t(count)].end(), slot) > 0;
                const zeppik::Ship* s = ship(h, side, slot);
                EXPECT_EQ(s->alpha, stays ? 1 : 0) << "count " << count << " slot " << slot;
                EXPECT_EQ(s->dead, stays ? 0 : 1);
            }
        EXPECT_EQ(h.count("obj_TriExplosion") + h.count("obj_CirExplosion"), 0);  // hidden ships never burst
        EXPECT_TRUE(h.log().effects.empty());
    }
}

TEST(Ships, LevelTwentyOneStartsWithTheMothershipAloneAndItsFirstStepSendsOutOneEscort) {
    GameHarness h;
    h.skipSplash();
    h.g().ShipCount = 1;  // the mothership is never hidden
    buildNow(h, 21);
    const zeppik::Ship* mothership = ship(h, Side::Cir, 1);
    EXPECT_EQ(mothership->alpha, 1);
    EXPECT_EQ(mothership->xscale, 3);
    EXPECT_EQ(h.g().ship(Side::Cir, 1).DCannon, 1);
    EXPECT_EQ(h.count("obj_Cir1Shield"), 1);
    for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(ship(h, Side::Cir, slot)->alpha, 0);
    h.run();
    const zeppik::Ship* escort = ship(h, Side::Cir, 2);
    EXPECT_EQ(escort->alpha, 1);
    EXPECT_EQ(escort->dead, 0);
    EXPECT_EQ(escort->x, mothership->x);
    EXPECT_EQ(escort->y, mothership->y);
    EXPECT_EQ(escort->movetimer, 7);
    for (int slot = 3; slot <= 5; ++slot) EXPECT_EQ(ship(h, Side::Cir, slot)->alpha, 0);
}

TEST(Ships, SideWearsItsPilotAndAnimatesEveryFiveFrames) {
    GameHarness h;
    startBattle(h, {.pilot1 = 16, .pilot2 = 10});
    zeppik::Ship* tri = ship(h, Side::Tri, 2);
    EXPECT_EQ(tri->sprite->name, "spr_Unicorn");
    EXPECT_EQ(ship(h, Side::Cir, 2)->sprite->name, "spr_Taco");
    const int start = tri->subimage;
    EXPECT_LE(start, 6);
    // The frame advances in the ship's second frame, then every fifth: frames 2, 7, 12, ...
    for (int frame = 2; frame <= 42; ++frame) {
        h.run();
        // Integer division holds the value for five frames and the remainder wraps it at eight:
        // from a start of 6, frames 2 to 6 show 7 and frames 7 to 11 show 0.
        EXPECT_EQ(tri->subimage, (start + 1 + (frame - 2) / 5) % 8) << "frame " << frame;
    }
}

TEST(Ships, StartingFramesAreZeroToSixNeverSeven) {
    std::set<int> starts;
    // Twelve seeds with ten ships each give 120 starts, enough for all seven values to turn up.
    // The set comparison fails on a missing value as well as on a 7.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        GameHarness h(seed);
        startMatch(h);
        // The read has to fall before the ships' first advance; one frame later a start of 6 would
        // read as 7.
        h.run(100);
        zeppik::eachSlot([&](Side side, int slot) { starts.insert(ship(h, side, slot)->subimage); });
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Ships, AVictoryHoldsEveryShipsSteeringSpeedAtZero) {
    GameHarness h;
    startBattle(h);
    h.run(10);
    EXPECT_GT(ship(h, Side::Tri, 2)->speedValue, 0);
    h.g().victory = 1;
    h.run();
    zeppik::eachSlot([&](Side side, int slot) { EXPECT_EQ(ship(h, side, slot)->speedValue, 0) << slot; });
    h.g().victory = 0;
    h.g().defeat = 1;  // a defeat holds no one's speed
    h.run();
    // One ramp step up from the zero that the victory left, which shows that the ramp resumes in
    // the first frame without it.
    EXPECT_EQ(ship(h, Side::Cir, 4)->speedValue, 0.05);
    EXPECT_EQ(ship(h, Side::Tri, 4)->speedValue, 0.05);
}

TEST(Ships, SpeedRampsToTwoInFortyFramesAndTiltFollowsMotion) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship* s = ship(h, Side::Tri, 1);  // it took its first step in the frame it was built
    EXPECT_EQ(s->speedValue, 0.05);
    h.run(9);
    EXPECT_EQ(s->speedValue, 0.5);  // exactly, after ten steps
    // 1 + 9 + 29 steps make 39, and 39 times 0.05 is 1.95; the fortieth reaches the cap.
    h.run(29);
    EXPECT_EQ(s->speedValue, 1.95);
    h.run();
    EXPECT_EQ(s->speedValue, 2);
    s->setHspeed(0.01);  // moving right tilts it to -10 at 0.1 a frame
    h.run(99);
    EXPECT_EQ(s->tilt, -9.9);
    h.run();
    EXPECT_EQ(s->tilt, -10);  // exactly, at the hundredth step
    s->setHspeed(0);
    h.run(10);
    EXPECT_EQ(s->tilt, -10);  // at rest it keeps its tilt
    s->setHspeed(-0.01);
    h.run();
    EXPECT_EQ(s->tilt, -9.9);
}

TEST(Ships, SpeedValueHoldsAtTwoAndAFlightNeverCoversMoreThanTwoPixelsAFrame) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship* s = ship(h, Side::Tri, 3);  // at (50, 350), one step taken
    struct Marker : rt::Instance {
        explicit Marker(rt::KindId k) : rt::Instance(k) {}
    };
    Marker& marker = h.world().create<Marker>(650, 350, zeppik::familyKind(zeppik::Family::MoveTo, Side::Tri, 3));
    marker.sprite = &gameSprites().get("spr_TriMoveTo");
    marker.xscale = marker.yscale = 0.3;
    h.g().ship(Side::Tri, 3).moveto = 1;
    s->moved = 1;
    double farthest = 0;
    // Starts at 2 because the build took step 1. Step 41 is the first one past the ramp's end, so
    // it catches a speed that overshoots 2.
    for (int step = 2; step <= 100; ++step) {
        const double x = s->x, y = s->y;
        h.run();
        farthest = std::max(farthest, std::hypot(s->x - x, s->y - y));
        if (step == 41 || step == 100) {
            EXPECT_EQ(s->speedValue, 2) << "step " << step;
        }
    }
    // Checks both sides: the ship never exceeds 2 pixels and does reach them. The tolerance
    // absorbs rounding in the subtracted positions.
    EXPECT_NEAR(farthest, 2, 1e-9);
    EXPECT_EQ(h.g().ship(Side::Tri, 3).moveto, 1);  // still on its way: 600 px take longer
}

TEST(Ships, ShrinkAndGrowBetweenTheirBoundsWithTheDrawnSizeOneFrameBehind) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship* s = ship(h, Side::Cir, 3);
    h.g().ship(Side::Cir, 3).Shrink = 1;
    h.run(49);
    EXPECT_EQ(s->xscale, 0.51);
    h.run();
    EXPECT_EQ(s->xscale, 0.5);  // at the fiftieth step
    EXPECT_EQ(s->size, 0.51);
    // Shrink is still set here, so this frame also shows the scale holding at its lower bound
    // while the drawn size catches up.
    h.run();
    EXPECT_EQ(s->size, 0.5);
    EXPECT_EQ(s->yscale, s->xscale);
    h.g().ship(Side::Cir, 3).Shrink = 0;
    h.g().ship(Side::Cir, 3).Grow = 1;
    h.run(99);
    EXPECT_EQ(s->xscale, 1.49);
    h.run();
    EXPECT_EQ(s->xscale, 1.5);  // 0.5 to 1.5 in a hundred steps
    h.run(10);
    EXPECT_EQ(s->xscale, 1.5);
}

TEST(Ships, SteersToItsMoveMarkerAndStopsOnArrival) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship* s = ship(h, Side::Tri, 3);  // at (50, 350)
    struct Marker : rt::Instance {
        explicit Marker(rt::KindId k) : rt::Instance(k) {}
    };
    Marker& marker = h.world().create<Marker>(250, 350, zeppik::familyKind(zeppik::Family::MoveTo, Side::Tri, 3));
    marker.sprite = &gameSprites().get("spr_TriMoveTo");  // the move marker's own collision shape
    marker.xscale = marker.yscale = 0.3;
    h.g().ship(Side::Tri, 3).moveto = 1;
    s->moved = 1;
    // The cap of 200 frames turns a ship that never arrives into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 200 && h.g().ship(Side::Tri, 3).moveto == 1; ++i) h.run();
    EXPECT_EQ(h.g().ship(Side::Tri, 3).moveto, 0);
    // Looser than the marker's x of 250, since the ship may stop on touching the marker's shape,
    // short of its centre.
    EXPECT_GT(s->x, 200);
    EXPECT_EQ(s->y, 350);
    EXPECT_EQ(s->speed(), 0);
    EXPECT_EQ(s->speedValue, 0);
    EXPECT_EQ(s->attacked, 0);
    EXPECT_EQ(h.count("obj_Tri3MoveTo"), 0);  // the ship removed it
}
