// Shields: their health, size, fade and flash, what wears them down, and how they break.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shield.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Laser;
using zeppik::LaserKind;
using zeppik::Shield;
using zeppik::Side;

namespace {

// Puts a shield on the ship directly, without a power-up. It is a further instance even if the
// ship has a shield already, so tests that need a single one clear the kind first.
Shield& shieldOn(GameHarness& h, Side side, int slot) {
    const zeppik::Ship& s = *ship(h, side, slot);
    return h.world().create<Shield>(s.x, s.y, side, slot);
}

TEST(Shields, StartingHealthByShipLevelDifficultyAndGameType) {
    struct Case {
        Side side;
        int slot, level, difficulty, gameType;
        double health;
    };
    // In these cases a shield has 3 points unless it is on Cir ship 1. There game type 2
    // multiplies by four, as in 3 * 4 = 12 at level 5. At level 21 the base is 4 + 2 * difficulty:
    // 8 at difficulty 2, and 32 with game type 2.
    const Case cases[] = {
        {Side::Tri, 1, 1, 2, 1, 3},   {Side::Tri, 1, 1, 2, 2, 3},   {Side::Cir, 2, 5, 3, 2, 3},
        {Side::Cir, 1, 5, 2, 1, 3},   {Side::Cir, 1, 5, 2, 2, 12},  {Side::Cir, 1, 21, 1, 1, 6},
        {Side::Cir, 1, 21, 2, 1, 8},  {Side::Cir, 1, 21, 3, 1, 10}, {Side::Cir, 1, 21, 1, 2, 24},
        {Side::Cir, 1, 21, 2, 2, 32}, {Side::Cir, 1, 21, 3, 2, 40}, {Side::Tri, 3, 21, 3, 2, 3},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.skipSplash();
        h.g().Difficulty = c.difficulty;
        h.g().GameType = c.gameType;
        startBattle(h, {.level = c.level});
        h.world().each(Shield::kindOf(c.side, c.slot), [](rt::Instance& i) { i.destroy(); });  // a kit's
        EXPECT_EQ(shieldOn(h, c.side, c.slot).shieldhealth, c.health)
            << "level " << c.level << " difficulty " << c.difficulty << " type " << c.gameType;
    }
}

TEST(Shields, FadeToThreeTenthsInSeventyFramesAndFlashOnAHit) {
    GameHarness h;
    startBattle(h);
    Shield& s = shieldOn(h, Side::Tri, 2);
    EXPECT_EQ(s.alpha, 1);
    h.run(69);
    // The fade takes 0.01 a frame: 1 - 0.69 = 0.31 after 69 frames, then 0.3, where it holds. The
    // comparisons are exact, so a change in how the steps are rounded shows up here.
    EXPECT_EQ(s.alpha, 0.31);
    h.run();
    EXPECT_EQ(s.alpha, 0.3);
    h.run(10);
    EXPECT_EQ(s.alpha, 0.3);
    // The hit is called directly and no frame follows, so the flash to full opacity and the loss
    // of one point must happen inside the call.
    s.hit(1);
    EXPECT_EQ(s.alpha, 1);
    EXPECT_EQ(s.shieldhealth, 2);
}

TEST(Shields, SizeFollowsTheShipsFlagsAndTheMothershipsIsFour) {
    GameHarness h;
    startBattle(h);
    Shield& s = shieldOn(h, Side::Cir, 1);
    zeppik::ShipGlobals& flags = h.g().ship(Side::Cir, 1);
    h.run();
    EXPECT_EQ(s.xscale, 1.5);
    flags.Grow = 1;
    h.run();
    EXPECT_EQ(s.xscale, 2);  // at once, while the ship itself grows slowly
    // Grow is cleared before Shrink is set, so one flag holds at a time. The shield goes from 2 to
    // 1 in a single frame, which shows that its scale is set from the flags and not eased.
    flags.Grow = 0;
    flags.Shrink = 1;
    h.run();
    EXPECT_EQ(s.xscale, 1);
    EXPECT_EQ(s.yscale, 1);
    GameHarness h21;
    startBattle(h21, {.level = 21});
    h21.run();
    ASSERT_TRUE(h21.first("obj_Cir1Shield"));
    EXPECT_EQ(h21.first("obj_Cir1Shield")->xscale, 4);
}

TEST(Shields, BreakAtTheStepAfterReachingZeroIntoFragments) {
    for (int level : {1, 21}) {
        GameHarness h;
        startBattle(h, {.level = level});
        h.world().each(Shield::kindOf(Side::Cir, 1), [](rt::Instance& i) { i.destroy(); });
        Shield& s = shieldOn(h, Side::Cir, 1);
        h.run();
        // Giving both levels the same 3 points lets the same two hits bring either shield to
        // exactly 0.
        s.shieldhealth = 3;  // (the mothership's starts with more)
        s.hit(2);
        s.hit(1);  // 3 - 2 - 1: zero
        // The centre is noted before the frame in which the shield goes, as the fragments are
        // measured from it.
        const double cx = s.x, cy = s.y;
        h.run();
        EXPECT_EQ(h.count("obj_Cir1Shield"), 0);
        EXPECT_TRUE(played(h.log(), zeppik::Snd::ShieldBreak));
        EXPECT_EQ(h.count("obj_ShieldFragment"), 27);
        EXPECT_EQ(h.count("obj_MSDebris"), level == 21 ? 36 : 0);
        // Subtracting one frame's speed gives back the point where a fragment was made. One placed
        // 20 px right of the centre with a speed of 3 now stands at cx + 23, and 23 - 3 = 20 is
        // still within the limit.
        h.world().each(zeppik::objectKind("obj_ShieldFragment"), [&](rt::Instance& f) {
            EXPECT_LE(std::abs(f.x - f.hspeed() - cx), 20);  // placed within 20 px, then moved once
            EXPECT_LE(std::abs(f.y - f.vspeed() - cy), 20);
            EXPECT_GE(f.xscale, 0.2);
            EXPECT_LE(f.xscale, 0.8);
        });
        // Counted from the frame of the break, the fragments are still there 99 frames later and
        // gone at the hundredth.
        h.run(99);
        EXPECT_EQ(h.count("obj_ShieldFragment"), 27);
        h.run();  // a hundred frames after the break they are all gone
        EXPECT_EQ(h.count("obj_ShieldFragment") + h.count("obj_MSDebris"), 0);
    }
}

TEST(Shields, ABreakDrawsEachFragmentsOffsetAcrossBeforeDown) {
    GameHarness h;
    startBattle(h);
    Shield& s = shieldOn(h, Side::Tri, 2);
    h.run();
    s.shieldhealth = 0;
    // This copies the generator in its present state, so the copy can draw ahead without
    // disturbing the world's own sequence. Calling onStep directly keeps other instances from
    // drawing in between, and the fragment has not yet moved when its position is compared.
    rt::Random replay = h.world().random();  // the same seeded draws the break is about to make
    s.onStep();
    const rt::Instance* piece = h.first("obj_ShieldFragment");
    const double across = replay.real(-20, 20);
    const double down = replay.real(-20, 20);
    EXPECT_EQ(piece->x, s.x + across);
    EXPECT_EQ(piece->y, s.y + down);
}

TEST(Shields, GoesSilentlyWithItsShipUnlessItHasRunOut) {
    for (bool runOut : {false, true}) {
        GameHarness h;
        startBattle(h);
        Shield& s = shieldOn(h, Side::Tri, 1);
        h.run();
        if (runOut) s.shieldhealth = 0;
        // Opacity 0 marks the ship as destroyed. The shield goes in the next frame either way;
        // having no points left is what adds the sound and the 27 fragments.
        ship(h, Side::Tri, 1)->alpha = 0;
        h.run();
        EXPECT_EQ(h.count("obj_Tri1Shield"), 0);
        EXPECT_EQ(played(h.log(), zeppik::Snd::ShieldBreak), runOut);
        EXPECT_EQ(h.count("obj_ShieldFragment"), runOut ? 27 : 0);
    }
}

TEST(Shields, LasersOfTheOtherSideDamageThemAndEndThereUnlessTheShipHasAField) {
    struct Case {
        LaserKind kind;
        Side shieldSide;
        bool field;
        double health;  // after the hit
        bool laserEnds;
    };
    // Plain kinds take one point and the D kinds two, so 3 becomes 2 or 1. Reflected lasers hurt
    // shields of both sides. In the last case the ship has a repulser field, and the shield
    // neither loses a point nor stops the laser.
    const Case cases[] = {
        {LaserKind::Tri, Side::Cir, false, 2, true},  {LaserKind::DTri, Side::Cir, false, 1, true},
        {LaserKind::AI, Side::Tri, false, 2, true},   {LaserKind::AID, Side::Tri, false, 1, true},
        {LaserKind::Tri, Side::Tri, false, 3, false}, {LaserKind::AI, Side::Cir, false, 3, false},
        {LaserKind::R, Side::Tri, false, 2, true},    {LaserKind::DR, Side::Cir, false, 1, true},
        {LaserKind::Tri, Side::Cir, true, 3, false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        const int slot = 3;
        Shield& s = shieldOn(h, c.shieldSide, slot);
        h.run();
        if (c.field) h.world().create<zeppik::RepulserField>(s.x, s.y, c.shieldSide, slot).timer = 100;
        // Set on the shield's rim, away from the ship and its field's reach at 1.7.
        const double rx = s.x + (c.shieldSide == Side::Tri ? 50 : -50);
        h.g().rxscale = 8;  // what a turned-back laser would hand over
        h.g().ryscale = 1;
        Laser& laser = h.world().create<Laser>(rx, s.y, c.kind);
        const int id = laser.id();
        // Half opacity is a value the fade alone cannot raise to 1, so finding 1 after the frame
        // proves that the shield was hit.
        s.alpha = 0.5;
        h.run();
        EXPECT_EQ(s.shieldhealth, c.health) << laser.kindName();
        EXPECT_EQ(s.alpha == 1, c.health < 3);
        EXPECT_EQ(!stillThere(h, Laser::kindOf(c.kind), id), c.laserEnds) << int(c.kind);
    }
}

TEST(Shields, ASmallMeteorTakesAPointEvenThroughAField) {
    GameHarness h;
    startBattle(h);
    Shield& s = shieldOn(h, Side::Cir, 2);
    h.run();
    h.world().create<zeppik::RepulserField>(s.x, s.y, Side::Cir, 2).timer = 100;
    auto& m = h.world().create<zeppik::SmallMeteor>(s.x - 45, s.y);
    // Without its own speed the meteor stays where it was put, 45 px left of the centre and inside
    // the rim of a shield at scale 1.5.
    m.xspeed = m.yspeed = 0;
    h.run();
    EXPECT_EQ(s.shieldhealth, 2);
    EXPECT_EQ(h.count("obj_Meteor2"), 0);
    int white = 0;
    // Adding the comparison counts it as 0 or 1. Exactly one explosion effect is expected from the
    // meteor's end.
    for (const auto& e : h.log().effects) white += e.kind == rt::EffectKind::Explosion;
    EXPECT_EQ(white, 1);
}

}  // namespace
