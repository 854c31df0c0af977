/*
 * Launches lasers in a simulated battle and checks how they fly, what they hit and how they end.
 * Each test builds its own harness, starts a battle and places markers or ships before creating
 * the laser, because speed and direction are settled at creation from what is on the field. It
 * then runs frames or destroys the laser by hand, and reads the outcome from the instances, the
 * game flags and the effect log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/kinds.h"
#include "battle/combat/laser.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Laser;
using zeppik::LaserKind;
using zeppik::Side;

namespace {
// Each red spark adds 1. Tests pass h.log() after running a frame, and h.world().log() when the
// laser ended between frames.
int impacts(const rt::FrameLog& log) {
    int n = 0;
    for (const auto& e : log.effects) n += e.kind == rt::EffectKind::Spark && e.color == rt::rgb(0xFF0000);
    return n;
}
}  // namespace

TEST(Lasers, FlyAtFifteenTowardTheMarkerAtLaunchAndGrow) {
    GameHarness h;
    startBattle(h);
    struct Marker : rt::Instance {
        Marker() : rt::Instance(zeppik::objectKind("obj_TriTarget")) {}
    };
    h.world().create<Marker>(400, 150 + 350);  // from (50, 150): 350 right, 350 down
    Laser& laser = h.world().create<Laser>(50, 150, LaserKind::Tri);
    EXPECT_NEAR(laser.speed(), 15, 1e-12);
    // Directions turn counter-clockwise from right, so equal offsets right and down give 360 - 45
    // = 315.
    EXPECT_NEAR(laser.direction(), 315, 1e-9);
    EXPECT_NEAR(laser.alpha, 0.7, 1e-12);
    h.run(40);
    EXPECT_NEAR(laser.xscale, 8 + 0.08 * 40, 1e-9);
    EXPECT_NEAR(laser.angle, 315, 1e-9);
    // Forty steps at 15 cover 600 pixels, about 424.26 on each axis. The laser ends near (474.26,
    // 574.26), so it has flown past the marker at (400, 500).
    EXPECT_NEAR(laser.x, 50 + 600 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(laser.y, 150 + 600 / std::sqrt(2.0), 1e-6);
}

TEST(Lasers, WithoutAMarkerALaserStandsStill) {
    GameHarness h;
    startBattle(h);
    Laser& laser = h.world().create<Laser>(600, 600, LaserKind::DTri);
    h.run(100);
    EXPECT_EQ(laser.speed(), 0);
    EXPECT_EQ(laser.x, 600);
    EXPECT_NEAR(laser.xscale, 16, 1e-9);  // 8 + 0.08 a step
    EXPECT_EQ(laser.angle, 0);
}

TEST(Lasers, PassThroughALineOfShipsDestroyingEach) {
    GameHarness h;
    h.skipSplash();
    h.g().Pickup = 0;
    startBattle(h);
    struct Marker : rt::Instance {
        Marker() : rt::Instance(zeppik::objectKind("obj_TriTarget")) {}
    };
    h.world().create<Marker>(1250, 350);
    for (int slot = 1; slot <= 5; ++slot) {  // line the Cir fleet up across the laser's path
        // The ships stand at x 450, 600, 750, 900 and 1050. From x 200 at 15 a frame the last is
        // reached in about 57 frames, well within the 80 run below.
        ship(h, Side::Cir, slot)->x = 300 + 150 * slot;
        ship(h, Side::Cir, slot)->y = 350;
    }
    h.world().create<Laser>(200, 350, LaserKind::Tri);
    h.run(80);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(ship(h, Side::Cir, slot)->alpha, 0) << slot;
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(ship(h, Side::Tri, slot)->alpha, 1) << slot;  // its own side is safe
    EXPECT_EQ(h.g().victory, 1);
}

TEST(Lasers, RepulserTimerMakesAShipIgnoreLasers) {
    GameHarness h;
    startBattle(h);
    h.g().ship(Side::Tri, 3).RepulserTimer = 10;
    struct Marker : rt::Instance {
        Marker() : rt::Instance(zeppik::objectKind("obj_CirTarget")) {}
    };
    // Flying left from x 150, the laser is over Tri 3 at x 50 after about seven frames, so the ten
    // frames include the contact.
    h.world().create<Marker>(0, 350);
    h.world().create<Laser>(150, 350, LaserKind::Cir);
    h.run(10);
    EXPECT_EQ(ship(h, Side::Tri, 3)->alpha, 1);
}

TEST(Lasers, EndsAtTheEdgeSilentlyAndEveryLaserEndsAtAnOutcome) {
    GameHarness h;
    startBattle(h);
    Laser& out = h.world().create<Laser>(1320, 100, LaserKind::DTri);
    out.setHspeed(15);
    h.run();  // still at x 1320 when its step looks, then past the edge
    EXPECT_EQ(h.count("obj_DTriLazer"), 1);
    h.run();
    EXPECT_EQ(h.count("obj_DTriLazer"), 0);
    EXPECT_EQ(impacts(h.log()), 0);
    for (int* flag : {&h.g().defeat, &h.g().victory}) {
        // Clears the flag the previous pass set; otherwise the second group would be gone after
        // its first frame and the count of 4 would fail.
        h.g().victory = h.g().defeat = 0;
        for (LaserKind k : {LaserKind::Tri, LaserKind::DCir, LaserKind::AI, LaserKind::R}) h.world().create<Laser>(600, 600, k);
        h.run();
        EXPECT_EQ(h.count("obj_TriLazer") + h.count("obj_DCirLazer") + h.count("obj_RLazer") + h.count("obj_AILazer"), 4);
        *flag = 1;
        h.run();
        EXPECT_EQ(h.count("obj_TriLazer") + h.count("obj_DCirLazer") + h.count("obj_RLazer") + h.count("obj_AILazer"), 0);
        EXPECT_EQ(impacts(h.log()), 0);
    }
}

TEST(Lasers, ImpactAreasPerClass) {
    struct Case {
        LaserKind kind;
        double x, y, h, v;
        bool impact;
    };
    // Rows pair up to isolate one rule: motion (15, 0) silences a Tri laser but not a DTri one,
    // and at x 5 a Cir laser leaves no spark while a DCir one does.
    const Case cases[] = {
        {LaserKind::Tri, 600, 300, 10, 5, true},    {LaserKind::Tri, 600, 300, 15, 0, false},
        {LaserKind::DTri, 600, 300, 15, 0, true},   {LaserKind::Cir, 5, 300, 10, 5, false},
        {LaserKind::DCir, 5, 300, 10, 5, true},     {LaserKind::Cir, 1189, 689, 1, 1, true},
        {LaserKind::DTri, 1250, 300, 10, 5, false}, {LaserKind::R, 600, 300, 0, 15, false},
        {LaserKind::DR, 600, 300, 3, 15, true},     {LaserKind::AID, 1199, 699, 0, 0, true},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        Laser& laser = h.world().create<Laser>(c.x, c.y, c.kind);
        laser.setHspeed(c.h);
        laser.setVspeed(c.v);
        laser.destroy();
        EXPECT_EQ(impacts(h.world().log()), c.impact ? 1 : 0) << laser.kindName() << " at " << c.x << "," << c.y;
    }
}

// Launched from very far along one axis, a laser's direction tells the aim point's offset
// on the other axis to a hundredth of a pixel.
TEST(Lasers, ComputerAimScattersAcrossTheWholeRangeOfItsDifficultyOnBothAxes) {
    constexpr double kFar = 1e7;
    for (const auto& [difficulty, s] : {std::pair{1, 150.0}, {2, 100.0}, {3, 50.0}}) {
        GameHarness h;
        h.skipSplash();
        h.g().Difficulty = difficulty;
        h.g().ShipCount = 1;  // Tri 3 alone, at (50, 350)
        startBattle(h);
        double widestX = 0, widestY = 0;
        for (int i = 0; i < 300; ++i) {
            Laser& below = h.world().create<Laser>(50, 350 + kFar, LaserKind::AI);
            EXPECT_EQ(below.target, "obj_Tri3");
            // The laser flies up, so vspeed is negative and the minus keeps the sign of dx.
            // Scatter along the long axis shifts the result by at most about 150 * 150 / 1e7 =
            // 0.00225, which the 0.01 allowance covers.
            const double dx = below.hspeed() / -below.vspeed() * kFar;
            below.destroy();
            Laser& right = h.world().create<Laser>(50 + kFar, 350, LaserKind::AI);
            const double dy = right.vspeed() / -right.hspeed() * kFar;
            right.destroy();
            EXPECT_LE(std::abs(dx), s + 0.01);
            EXPECT_LE(std::abs(dy), s + 0.01);
            widestX = std::max(widestX, std::abs(dx));
            widestY = std::max(widestY, std::abs(dy));
        }
        // If the draws are even, the chance that all 300 miss the outer twentieth is about 2 in 10
        // million, so a failure points to a narrower scatter.
        EXPECT_GT(widestX, 0.95 * s) << "difficulty " << difficulty;
        EXPECT_GT(widestY, 0.95 * s) << "difficulty " << difficulty;
    }
}

TEST(Lasers, ComputerLaserWithNoLivingTriShipEndsAtOnce) {
    GameHarness h;
    startBattle(h);
    destroyFleet(h, Side::Tri);
    h.world().create<Laser>(1150, 350, LaserKind::AID);
    // No frame is run: the laser is already gone when create returns.
    EXPECT_EQ(h.count("obj_AIDLazer"), 0);
    EXPECT_EQ(impacts(h.world().log()), 1);
}
