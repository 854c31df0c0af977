// Repulser fields turn lasers back: the rule by quadrant, the hand-over to the reflected
// laser, and the reflected laser's own bounces.
#include <gtest/gtest.h>

#include "battle/combat/laser.h"
#include "battle/combat/reflection.h"
#include "battle/combat/repulser.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Laser;
using zeppik::LaserKind;
using zeppik::Side;

namespace {

// A Cir repulser field standing alone at (600, 300), with no ship under it.
rt::Instance& standingField(GameHarness& h) {
    // A bare instance of the field's kind with no behaviour added here, so the tests apply the
    // rule to it by direct call. The type is local to the function, but the instance lives in the
    // harness's world, which is why a reference can be returned.
    struct Field : rt::Instance {
        Field() : rt::Instance(zeppik::objectKind("obj_Cir2RepulserCollision")) {}
    };
    return h.world().create<Field>(600, 300);
}

TEST(Reflection, EachQuadrantNegatesBothSpeedsAndPushesAwayFromTheCentre) {
    struct Case {
        double dx, dy;     // the laser from the field's centre
        int down, right;   // the push's direction on each axis: +1 down / right, -1 up / left
        bool turned;
    };
    // The last two cases lie on an axis. With dx or dy at 0 the laser is in no quadrant, and it
    // must keep both speeds, not just the one along that axis.
    const Case cases[] = {{10, 10, 1, 1, true},   {-10, -10, -1, -1, true}, {10, -10, -1, 1, true},
                          {-10, 10, 1, -1, true}, {0, 10, 0, 0, false},     {10, 0, 0, 0, false}};
    constexpr double kV = 3, kH = -7;
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        rt::Instance& field = standingField(h);
        // The starting values lie outside the 0 to 5 range of a push, so the first laser replaces
        // all four.
        double leastV = 99, mostV = -99, leastH = 99, mostH = -99;
        for (int i = 0; i < 300; ++i) {
            Laser& laser = h.world().create<Laser>(600 + c.dx, 300 + c.dy, LaserKind::DTri);
            laser.setVspeed(kV);
            laser.setHspeed(kH);
            zeppik::turnBack(laser, field);
            if (!c.turned) {
                EXPECT_EQ(laser.vspeed(), kV);
                EXPECT_EQ(laser.hspeed(), kH);
            } else {  // how far beyond the negated speed, in the push's own direction
                // Adding kV cancels the negated speed and leaves the signed push; the factor then
                // makes it positive. Below the centre, a push of 2 turns 3 into -3 + 2 = -1, and
                // (-1 + 3) * 1 = 2. Above it the result is -3 - 2 = -5, and (-5 + 3) * -1 = 2.
                const double pushV = (laser.vspeed() + kV) * c.down, pushH = (laser.hspeed() + kH) * c.right;
                leastV = std::min(leastV, pushV);
                mostV = std::max(mostV, pushV);
                leastH = std::min(leastH, pushH);
                mostH = std::max(mostH, pushH);
            }
            laser.destroy();
        }
        if (!c.turned) continue;
        const std::string at = std::to_string(int(c.dx)) + "," + std::to_string(int(c.dy));
        // The 300 pushes must stay within 0 to 5 and also come within 0.25 of both ends, so a
        // narrower range fails too. With evenly spread draws, missing one end has a chance of
        // 0.95^300, about 2 in ten million.
        EXPECT_GE(leastV, 0) << at;
        EXPECT_LT(leastV, 0.25) << at;
        EXPECT_LE(mostV, 5) << at;
        EXPECT_GT(mostV, 4.75) << at;
        EXPECT_GE(leastH, 0) << at;
        EXPECT_LT(leastH, 0.25) << at;
        EXPECT_LE(mostH, 5) << at;
        EXPECT_GT(mostH, 4.75) << at;
    }
}

TEST(Reflection, TheVerticalPushIsDrawnBeforeTheHorizontalOne) {
    struct Case {
        double dx, dy;
        int down, right;
    };
    const Case cases[] = {{10, 10, 1, 1}, {-10, -10, -1, -1}, {10, -10, -1, 1}, {-10, 10, 1, -1}};
    constexpr double kV = 3, kH = -7;
    constexpr std::uint64_t kSeed = 77;
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        rt::Instance& field = standingField(h);
        Laser& laser = h.world().create<Laser>(600 + c.dx, 300 + c.dy, LaserKind::Tri);
        laser.setVspeed(kV);
        laser.setHspeed(kH);
        // Reseeding comes last before the call, so draws made while setting up the battle or
        // creating the laser cannot shift the sequence. From here the world's generator and the
        // local one give the same numbers.
        h.world().random().reseed(kSeed);
        rt::Random rules(kSeed);
        // The two draws are separate statements because C++ leaves the evaluation order of
        // function arguments open. If the code under test drew the horizontal push first, the two
        // values would be swapped and the exact comparisons below would fail.
        const double pushV = rules.real(0, 5);  // the vertical draw first
        const double pushH = rules.real(0, 5);
        zeppik::meetField(laser, field);
        const std::string at = std::to_string(int(c.dx)) + "," + std::to_string(int(c.dy));
        EXPECT_EQ(laser.vspeed(), -kV + c.down * pushV) << at;
        EXPECT_EQ(laser.hspeed(), -kH + c.right * pushH) << at;
        // No frame has run since meetField, so the reflected laser must already exist when the
        // call returns, with the speeds just given to the old one.
        const rt::Instance* reflected = h.first("obj_RLazer");
        EXPECT_EQ(reflected->vspeed(), -kV + c.down * pushV) << at;
        EXPECT_EQ(reflected->hspeed(), -kH + c.right * pushH) << at;
    }
}

TEST(Reflection, AFiredLaserHandsOverToAReflectedOneAndEndsNextFrame) {
    for (const auto& [kind, reflected] : {std::pair{LaserKind::Tri, "obj_RLazer"}, {LaserKind::DTri, "obj_DRLazer"},
                                          {LaserKind::AI, "obj_RLazer"}, {LaserKind::AID, "obj_DRLazer"}}) {
        GameHarness h;
        startBattle(h);
        const bool triLaser = kind == LaserKind::Tri || kind == LaserKind::DTri;
        const Side fieldSide = triLaser ? Side::Cir : Side::Tri;
        zeppik::Ship& s = *ship(h, fieldSide, 3);
        zeppik::giveRepulser(s);
        h.run();
        // The 20 px offset keeps the laser off the field's horizontal axis, where it would not be
        // turned. It starts 40 px to one side and heads for the centre at 15 px a frame, so it is
        // still off the vertical axis after one step.
        Laser& laser = h.world().create<Laser>(s.x + (triLaser ? -40 : 40), s.y + 20, kind);
        const int id = laser.id();
        laser.setMotion(triLaser ? 0 : 180, 15);
        h.run();
        ASSERT_EQ(h.count(reflected), 1) << reflected;
        const rt::Instance* r = h.first(reflected);
        EXPECT_EQ(r->vspeed(), h.g().rvspeed);
        EXPECT_EQ(r->hspeed(), h.g().rhspeed);
        EXPECT_EQ(r->xscale, h.g().rxscale);
        EXPECT_EQ(r->alpha, 1);
        // A field that has just turned a laser shows at 0.7; one that has not been touched stays
        // at 0, as the own-fleet test checks.
        EXPECT_EQ(h.first(zeppik::kindInfo(zeppik::familyKind(zeppik::Family::RepulserCollision, fieldSide, 3)).name)
                      ->alpha,
                  0.7);
        EXPECT_TRUE(played(h.log(), zeppik::Snd::Explosion));
        EXPECT_TRUE(stillThere(h, Laser::kindOf(kind), id));  // it ends at the start of the next frame
        EXPECT_EQ(s.alpha, 1);  // the ship ignores lasers while its immunity lasts
        h.run();
        EXPECT_FALSE(stillThere(h, Laser::kindOf(kind), id));
    }
}

TEST(Reflection, LasersPassTheFieldsOfTheirOwnFleet) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Tri, 3);
    zeppik::giveRepulser(s);
    h.run();
    Laser& laser = h.world().create<Laser>(s.x + 40, s.y + 20, LaserKind::DTri);
    laser.setMotion(0, 15);
    h.run();
    EXPECT_EQ(h.count("obj_DRLazer"), 0);
    EXPECT_EQ(h.first("obj_Tri3RepulserCollision")->alpha, 0);
}

}  // namespace
