// Meteors: their per-level motion and size, spin, freeze, removal bounds and contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "tests/support/drawn_values.h"
#include "tests/support/match.h"

using namespace testing_support;
using testing_support::drawn::check;
using testing_support::drawn::F;
using testing_support::drawn::P;
using testing_support::drawn::U;
using zeppik::LargeMeteor;
using zeppik::Laser;
using zeppik::LaserKind;
using zeppik::Side;
using zeppik::SmallMeteor;

namespace {

struct MotionCase {
    int level;
    double x, y;  // where the meteor is created
    drawn::Expect xspeed, yspeed, scale;
};

// The large meteor's rows, from where each is made.
const MotionCase kMotion[] = {
    {2, 600, 350, P({-1, -1.1, -1.2, -1.3}), P({-0.02, 0.02}), P(drawn::kS6)},
    {3, 600, 350, F(-0.01), P({-0.01, 0.01}), P(drawn::kS6)},
    {4, 600, 350, P({-0.01, 0.01}), P({-0.1, -0.05}), P(drawn::kS6)},
    {5, 600, 350, F(0), F(0), P({0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4})},
    {7, 600, 350, P({-0.25, -0.2}), P({-0.02, 0.02}), P(drawn::kS6)},
    {8, 600, 350, F(-0.2), F(-0.2), P(drawn::kS6)},
    {8, -100, 350, F(0.2), F(-0.2), P(drawn::kS6)},
    {8, 600, -100, F(-0.2), F(0.2), P(drawn::kS6)},
    {9, 600, 350, F(0), F(0), P(drawn::kS11)},
    {10, 600, 350, P({-0.3, -0.2, -0.1, 0.1, 0.2, 0.3}), P({0.1, 0.2, 0.3, 0.4, 0.5}), P(drawn::kS11)},
    {11, 600, 350, F(0), F(0), F(3.5)},
    {12, 600, 350, P({-0.1, 0.1}), P({0.1, 0.2}), F(1.5)},
    {13, 600, 350, F(0), F(0), P(drawn::kS6)},
    {14, 600, 350, F(0), F(0), P(drawn::kS6)},
    {14, -100, 100, F(0.1), F(0), F(4)},
    {14, 0, 300, F(0.1), F(0), F(4)},  // not right of x 0
    {15, 600, -150, U(-0.1, 0.1), U(0.1, 0.5), F(3)},
    {16, 600, 350, U(-0.1, 0.1), U(-0.1, 0.1), P({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3})},
    {17, 600, 350, F(0), F(0), P({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.2, 1.3, 1.4})},
    {17, -50, 50, U(0.1, 0.2), U(-0.01, 0.01), P({1.5, 1.6, 1.7})},
    {19, 600, 350, F(0), F(0), U(0.3, 1.6)},
    {20, 600, 350, U(-0.1, 0.1), U(-0.1, 0.1), U(0.4, 2)},
};

TEST(Meteors, LargeMeteorsTakeTheirLevelsMotionSizeAndSpin) {
    for (const MotionCase& c : kMotion) {
        GameHarness h;
        startMatch(h, {.level = c.level});
        std::vector<double> xs, ys, scales, spins;
        // No frame runs here, so the values are read just as creation leaves them. If the eight
        // spins are equally likely, 400 meteors show each about 50 times. Destroying each one
        // keeps the field from filling up.
        for (int i = 0; i < 400; ++i) {
            LargeMeteor& m = h.world().create<LargeMeteor>(c.x, c.y);
            xs.push_back(m.xspeed);
            ys.push_back(m.yspeed);
            scales.push_back(m.xscale);
            EXPECT_EQ(m.yscale, m.xscale);
            spins.push_back(m.rotate);
            m.destroy();
        }
        const std::string at = "level " + std::to_string(c.level) + " at " + std::to_string(int(c.x));
        check(xs, c.xspeed, at + " xspeed");
        check(ys, c.yspeed, at + " yspeed");
        check(scales, c.scale, at + " scale");
        check(spins, P({-0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4}), at + " spin");
    }
}

TEST(Meteors, LevelSixMovesEachLargeMeteorToASideEdgeAndSendsItAcross) {
    GameHarness h;
    startMatch(h, {.level = 6});
    std::vector<double> fromLeft, fromRight, ys;
    for (int i = 0; i < 300; ++i) {
        LargeMeteor& m = h.world().create<LargeMeteor>(1260, 333);
        EXPECT_EQ(m.y, 333);
        // This has to stop the test on failure, because the next line sorts by the sign of x,
        // which tells the side only if x is one of the two edges. The meteor was created at x 1260
        // and has been moved, while its y is kept.
        ASSERT_TRUE(m.x == -50 || m.x == 1290);
        (m.x < 0 ? fromLeft : fromRight).push_back(m.xspeed);
        ys.push_back(m.yspeed);
        m.destroy();
    }
    check(fromLeft, P({1, 1.1, 1.2, 1.3}), "from x -50");
    check(fromRight, P({-1, -1.1, -1.2, -1.3}), "from x 1290");
    check(ys, P({-0.01, 0.01}), "yspeed");
}

TEST(Meteors, SmallMeteorsPicksAndTheTwoLevelsThatDrawTheirSpeedsAgain) {
    struct Case {
        int level;
        drawn::Expect xspeed, yspeed;
    };
    // Level 5 shows the ordinary picks; 10 and 18 are the levels that draw again. Level 10 uses
    // the same speed lists as its large meteors in kMotion, and level 18 leaves small meteors
    // still, which the bounds test below relies on.
    for (const Case& c : {Case{5, P({-0.1, 0.1}), P({-0.1, 0.1})},
                          Case{10, P({-0.3, -0.2, -0.1, 0.1, 0.2, 0.3}), P({0.1, 0.2, 0.3, 0.4, 0.5})},
                          Case{18, F(0), F(0)}}) {
        GameHarness h;
        startMatch(h, {.level = c.level});
        std::vector<double> xs, ys, spins, scales, depths;
        int halfSize = 0;
        for (int i = 0; i < 600; ++i) {
            SmallMeteor& m = h.world().create<SmallMeteor>(600, 350);
            xs.push_back(m.xspeed);
            ys.push_back(m.yspeed);
            spins.push_back(m.rotate);
            scales.push_back(m.xscale);
            depths.push_back(m.depth);
            halfSize += m.xscale == -0.4;
            m.destroy();
        }
        const std::string at = "level " + std::to_string(c.level);
        check(xs, c.xspeed, at + " xspeed");
        check(ys, c.yspeed, at + " yspeed");
        check(spins, P({-0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}),
              at + " spin");
        check(scales, P({-0.4, -0.3, 0.3}), at + " scale");
        check(depths, P({-1, 1}), at + " depth");
        // Weight one half gives about 300 of 600 with a standard deviation near 12, so the limits
        // lie almost five deviations away. If the three scales were equally likely, the count
        // would be near 200 and fail.
        EXPECT_GT(halfSize, 240) << at;  // -0.4 comes with weight one half
        EXPECT_LT(halfSize, 360) << at;
    }
}

TEST(Meteors, DriftAndSpinUntilAnOutcomeThenFreeze) {
    GameHarness h;
    startBattle(h, {.level = 20});
    LargeMeteor& m = h.world().create<LargeMeteor>(600, 300);
    // Replaces the drawn motion so that ten frames give known sums: 0.08 * 10 = 0.8 right, 0.04 *
    // 10 = 0.4 up and 0.3 * 10 = 3 degrees.
    m.xspeed = 0.08;
    m.yspeed = -0.04;
    m.rotate = 0.3;
    h.run(10);
    EXPECT_NEAR(m.x, 600.8, 1e-9);
    EXPECT_NEAR(m.y, 299.6, 1e-9);
    EXPECT_NEAR(m.angle, 3, 1e-9);
    h.g().defeat = 1;
    // Ten more frames of drift would bring x to 601.6, so an unchanged 600.8 shows the freeze.
    h.run(10);
    EXPECT_NEAR(m.x, 600.8, 1e-9);
    EXPECT_NEAR(m.y, 299.6, 1e-9);
    EXPECT_NEAR(m.angle, 3, 1e-9);
}

// A creation point and whether a meteor survives one frame there. Rows come in pairs: exactly on a
// limit, which stays, and a hundredth of a pixel beyond it, which goes.
struct Bound {
    double x, y;
    bool stays;
};

TEST(Meteors, LeaveTheFieldOnlyPastTheirBounds) {
    const Bound large[] = {{-100, 350, true}, {-100.01, 350, false}, {1300, 350, true}, {1300.01, 350, false},
                           {600, -100, true}, {600, -100.01, false}, {600, 800, true},   {600, 800.01, false}};
    const Bound small[] = {{-20, 350, true}, {-20.01, 350, false}, {1300, 350, true}, {1300.01, 350, false},
                           {600, -10, true}, {600, -10.01, false}, {600, 740, true},  {600, 740.01, false}};
    for (const Bound& b : large) {
        GameHarness h;
        startBattle(h, {.level = 9});  // still meteors
        LargeMeteor& m = h.world().create<LargeMeteor>(b.x, b.y);
        // Taken before the frame, since the meteor may be gone afterwards and m must not be used
        // then. Looking it up by id also keeps any other meteors out of the answer.
        const int id = m.id();
        h.run();
        EXPECT_EQ(stillThere(h, LargeMeteor::kKind, id), b.stays) << "large at " << b.x << "," << b.y;
    }
    for (const Bound& b : small) {
        GameHarness h;
        startBattle(h, {.level = 18});  // still small meteors
        SmallMeteor& m = h.world().create<SmallMeteor>(b.x, b.y);
        const int id = m.id();
        h.run();
        EXPECT_EQ(stillThere(h, SmallMeteor::kKind, id), b.stays) << "small at " << b.x << "," << b.y;
    }
    for (int level : {12, 15}) {  // their large meteors never leave
        GameHarness h;
        startBattle(h, {.level = level});
        const int id = h.world().create<LargeMeteor>(-5000, 5000).id();
        h.run(3);
        EXPECT_TRUE(stillThere(h, LargeMeteor::kKind, id)) << level;
    }
}

// --- contacts ---

int meteorExplosions(const rt::FrameLog& log) {
    // Counts dark grey clouds, not meteors. A large meteor broken by a laser or shockwave leaves
    // four, as does a small one hit by a laser, but a small one broken by a grown ship leaves one.
    int n = 0;
    for (const auto& e : log.effects) n += e.kind == rt::EffectKind::Cloud && e.color == rt::rgb(0x353535);
    return n;
}
int whiteExplosions(const rt::FrameLog& log) {
    // A small meteor caught by a shockwave leaves one white explosion and no grey clouds, so the
    // two counters tell the sizes apart there.
    int n = 0;
    for (const auto& e : log.effects) n += e.kind == rt::EffectKind::Explosion && e.color == rt::kWhite;
    return n;
}
// A laser standing on a large meteor of the given scale, in level 1 (nothing else on the
// field to touch them).
struct LaserOnRock {
    // The constructor plays the whole scene, contact included, so a test only reads results. Its
    // one frame may already have removed the meteor, so ask for counts and do not go through rock
    // afterwards.
    GameHarness h;
    LargeMeteor* rock;
    LaserOnRock(double scale, double x, double y, LaserKind kind = LaserKind::DTri, int pickup = 1) {
        h.skipSplash();
        h.g().Pickup = pickup;
        startBattle(h);
        rock = &h.world().create<LargeMeteor>(x, y);
        rock->xscale = rock->yscale = scale;
        h.world().create<Laser>(x, y, kind);  // no aim marker: it stands still
        h.run();
    }
};

TEST(Meteors, ALaserBreaksALargeMeteorBelowScaleOnePointOneAndAlwaysShedsTwo) {
    struct Case {
        double scale;
        bool breaks;
    };
    // 1.09 breaks and 1.1 does not, so the limit itself survives. The -0.7 row covers mirrored
    // meteors, which break too.
    for (const Case& c : {Case{1.0, true}, Case{1.09, true}, Case{-0.7, true}, Case{1.1, false}, Case{1.5, false},
                          Case{3.5, false}}) {
        LaserOnRock t(c.scale, 700, 300);
        EXPECT_EQ(t.h.count("obj_Meteor1"), c.breaks ? 0 : 1) << c.scale;
        EXPECT_EQ(meteorExplosions(t.h.log()), c.breaks ? 4 : 0) << c.scale;
        EXPECT_EQ(t.h.count("obj_Meteor2"), 2) << c.scale;
        t.h.world().each(SmallMeteor::kKind, [](rt::Instance& m) {
            EXPECT_NEAR(m.x, 700, 0.5);  // shed at the laser, which stood still
            EXPECT_NEAR(m.y, 300, 0.5);
        });
        EXPECT_EQ(t.h.count("obj_DTriLazer"), 0) << c.scale;  // it ends at the meteor
    }
}

TEST(Meteors, ALargeMeteorHitDropsAPowerUpOnlyInsideTheStrictArea) {
    struct Case {
        double x, y;
        int pickup;
        int drops;
    };
    // The rows bracket x between -20 and 660 and y between -20 and 500, limits excluded: -19 drops
    // and -20 does not. The last row repeats the first spot with Pickup at 0 and gets nothing.
    for (const Case& c : {Case{650, 490, 1, 1}, Case{-19, -19, 1, 1}, Case{700, 300, 1, 0}, Case{660, 300, 1, 0},
                          Case{300, 500, 1, 0}, Case{-20, 300, 1, 0}, Case{300, -20, 1, 0}, Case{650, 490, 0, 0}}) {
        // At scale 1.5 the meteor survives, so a drop here comes from the hit and not from
        // breaking.
        LaserOnRock t(1.5, c.x, c.y, LaserKind::DTri, c.pickup);
        EXPECT_EQ(powerUps(t.h), c.drops) << c.x << "," << c.y << " pickup " << c.pickup;
        EXPECT_EQ(t.h.count("obj_Meteor2"), 2);
    }
}

TEST(Meteors, SingleLasersEndAtTheFirstSmallMeteorDoubleOnesBreakEachAndFlyOn) {
    for (LaserKind kind : {LaserKind::Tri, LaserKind::DTri, LaserKind::AI, LaserKind::AID}) {
        GameHarness h;
        startBattle(h);
        // From x 370 at 15 a frame, twelve frames reach x 550, beyond the last meteor at 460, so a
        // laser that flies on has time for all three.
        for (double x : {400.0, 430.0, 460.0}) {
            SmallMeteor& m = h.world().create<SmallMeteor>(x, 300);
            m.xspeed = m.yspeed = 0;
        }
        Laser& laser = h.world().create<Laser>(370, 300, kind);
        // Every kind needs this: the Tri ones would stand still without a marker, and the AI ones
        // choose a target of their own at creation.
        laser.setMotion(0, 15);  // straight right through the three
        int broken = 0;
        for (int i = 0; i < 12; ++i) {
            h.run();
            // The log is read after each frame because it covers that frame alone. One meteor
            // broken in a frame adds 4 / 4 = 1.
            broken += meteorExplosions(h.log()) / 4;
        }
        const bool twin = kind == LaserKind::DTri || kind == LaserKind::AID;
        EXPECT_EQ(broken, twin ? 3 : 1) << laser.kindName();
        EXPECT_EQ(h.count("obj_Meteor2"), twin ? 0 : 2);
    }
}

// A stand-in for the shockwaves, which are the power-ups' to make.
struct Blast : rt::Instance {
    explicit Blast(const char* kind) : rt::Instance(zeppik::objectKind(kind)) {
        // Both kinds wear the same sprite, so the two runs differ only in the kind.
        sprite = &gameSprites().get("spr_TriShockwave");
    }
};

TEST(Meteors, ShockwavesBreakEveryMeteorButLevelElevensGiant) {
    for (const char* kind : {"obj_TriShockwave", "obj_CirShockwave"})
        for (int level : {9, 11}) {
            GameHarness h;
            startBattle(h, {.level = level});
            LargeMeteor& big = h.world().create<LargeMeteor>(300, 100);
            big.xscale = big.yscale = 3.5;
            SmallMeteor& small = h.world().create<SmallMeteor>(330, 100);
            small.xspeed = small.yspeed = 0;
            const int smallId = small.id();
            h.world().create<Blast>(300, 100, kind);
            // The level may have placed large meteors of its own, so the result is compared with
            // the count before the frame: one fewer in level 9, the same in level 11.
            const int largeBefore = h.count("obj_Meteor1");
            h.run();
            EXPECT_EQ(h.count("obj_Meteor1"), level == 11 ? largeBefore : largeBefore - 1) << kind << " " << level;
            EXPECT_EQ(meteorExplosions(h.log()), level == 11 ? 0 : 4) << kind << " " << level;
            EXPECT_EQ(whiteExplosions(h.log()), 1) << kind << " " << level;  // the small one, whatever the level
            EXPECT_FALSE(stillThere(h, SmallMeteor::kKind, smallId));
        }
}

TEST(Meteors, ShipsDieOnMeteorsExceptGrownShipsOnSmallOnes) {
    struct Case {
        const char* what;
        bool large, grown, alive;
        bool shipDies, meteorBreaks;
    };
    // Large meteors break in none of these rows. For small ones Grow decides, and a grown wreck
    // still breaks them although it cannot die again.
    const Case cases[] = {
        {"small on a ship", false, false, true, true, false},
        {"small on a grown ship", false, true, true, false, true},
        {"small on a grown wreck", false, true, false, false, true},
        {"small on a wreck", false, false, false, false, false},
        {"large on a grown ship", true, true, true, true, false},
        {"large on a wreck", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        zeppik::Ship* s = ship(h, Side::Cir, 2);  // at (1150, 250)
        h.g().ship(Side::Cir, 2).Grow = c.grown ? 1 : 0;
        if (!c.alive) s->alpha = 0;
        h.run();  // a wreck's burst and its dead flag come first
        if (c.large) {
            LargeMeteor& m = h.world().create<LargeMeteor>(s->x, s->y);
            m.xscale = m.yscale = 1;
        } else {
            SmallMeteor& m = h.world().create<SmallMeteor>(s->x, s->y);
            m.xspeed = m.yspeed = 0;
        }
        // A wreck's own explosion sound belongs to the frame before. This frame's log holds what
        // the meteor caused, which is why the plain wreck row can expect silence.
        h.run();
        // A wreck has alpha 0 from the start, so the ship counts as dying only if the row had it
        // alive.
        EXPECT_EQ(s->alpha == 0 && c.alive, c.shipDies) << c.what;
        EXPECT_EQ(played(h.log(), zeppik::Snd::Explosion), c.shipDies || c.meteorBreaks) << c.what;
        EXPECT_EQ(meteorExplosions(h.log()), c.meteorBreaks ? 1 : 0) << c.what;
        EXPECT_EQ(h.count(c.large ? "obj_Meteor1" : "obj_Meteor2"), c.meteorBreaks ? 0 : 1) << c.what;
        if (c.shipDies) {
            EXPECT_EQ(powerUps(h), 1) << c.what;
        }
    }
}

TEST(Meteors, ComputerLasersAimAtTheFirstSmallMeteorWithinAHundredPixels) {
    struct Case {
        double dx, dy;
        bool aims;
    };
    // The limit applies to each axis on its own: (99, 99) is about 140 pixels away and is still
    // picked, while 100 along one axis is already too far.
    for (const Case& c : {Case{99, 99, true}, Case{-99, 0, true}, Case{100, 0, false}, Case{0, -100, false}}) {
        GameHarness h;
        h.skipSplash();
        h.g().Difficulty = 3;
        startBattle(h);
        // Must exist before the laser, whose target is read straight after creation with no frame
        // run.
        h.world().create<SmallMeteor>(700 + c.dx, 360 + c.dy);
        Laser& laser = h.world().create<Laser>(700, 360, LaserKind::AI);
        EXPECT_EQ(laser.target == "obj_Meteor2", c.aims) << c.dx << "," << c.dy;
        if (!c.aims) {
            EXPECT_TRUE(laser.target.starts_with("obj_Tri")) << laser.target;
        }
    }
}

}  // namespace
