// What a ship's power-ups change in its orders and shots: the boost widens its movement
// range, the double cannon swaps each shooter's laser for the double one, and growing or
// shrinking leaves its press box as it was.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
const rt::Instance* range(GameHarness& h, Side side) {
    return h.first(side == Side::Tri ? "obj_Player1MovementRange" : "obj_Player2MovementRange");
}
void tapOn(GameHarness& h, const zeppik::Ship& s) {
    h.tap(0, s.x, s.y);
    h.run();
}
// A laser that has moved once since its launch started where it stands less its speed.
void expectLaunchedAt(const rt::Instance& laser, double x, double y, const std::string& what) {
    EXPECT_NEAR(laser.x - laser.hspeed(), x, 1e-9) << what;
    EXPECT_NEAR(laser.y - laser.vspeed(), y, 1e-9) << what;
}
}  // namespace

TEST(PoweredOrders, ABoostedShipsRangeTakesScaleTwoAtItsFirstStepAndKeepsIt) {
    for (Side side : {Side::Tri, Side::Cir}) {
        const int two = side == Side::Cir;
        const std::string at = two ? "player 2" : "player 1";
        GameHarness h;
        startBattle(h, {.onePlayer = 1 - two, .twoPlayer = two});
        zeppik::GameState& g = h.g();
        g.ship(side, 3).Boost = 1;
        tapOn(h, *ship(h, side, 3));
        EXPECT_NEAR(range(h, side)->xscale, 1.5, 1e-12) << at;  // made, not yet stepped
        h.run();
        EXPECT_NEAR(range(h, side)->xscale, 2, 1e-12) << at;
        EXPECT_NEAR(range(h, side)->yscale, 2, 1e-12) << at;

        tapOn(h, *ship(h, side, 2));  // an unboosted ship: its range stays at 1.5
        h.run(3);
        EXPECT_EQ(g.ship(side, 2).select, 1) << at;
        EXPECT_NEAR(range(h, side)->xscale, 1.5, 1e-12) << at;
        g.ship(side, 2).Boost = 1;  // a boost taken while the range is open widens it next step
        h.run();
        EXPECT_NEAR(range(h, side)->xscale, 2, 1e-12) << at;
        g.ship(side, 2).Boost = 0;  // and losing it does not narrow it again
        h.run();
        EXPECT_NEAR(range(h, side)->xscale, 2, 1e-12) << at;
    }
}

TEST(PoweredOrders, ThePressBoxKeepsItsHundredPixelsOnAGrownOrShrunkShip) {
    struct Case {
        bool grow;
        double dx, dy;
        bool selects;
    };
    const Case cases[] = {{true, 50, 0, false}, {true, 49.9, 0, true},  {true, 0, -50, false},
                          {false, 50, 0, false}, {false, -49.9, 49.9, true}, {false, 0, 49.9, true}};
    for (const Case c : cases) {
        const std::string at = std::string(c.grow ? "grown" : "shrunk") + " " + std::to_string(c.dx) + "," +
                               std::to_string(c.dy);
        GameHarness h;
        startBattle(h);
        zeppik::ShipGlobals& flags = h.g().ship(Side::Tri, 3);
        (c.grow ? flags.Grow : flags.Shrink) = 1;
        h.run(50);
        const zeppik::Ship* s = ship(h, Side::Tri, 3);
        ASSERT_NEAR(s->xscale, c.grow ? 1.5 : 0.5, 1e-9) << at;
        h.tap(0, s->x + c.dx, s->y + c.dy);
        h.run();
        EXPECT_EQ(flags.select, c.selects ? 1 : 0) << at;
    }
}

// Each shooter with the double cannon: the double laser of its side, 2 px right of and below
// the ship, and no single one.
TEST(PoweredOrders, WithTheDoubleCannonEveryShooterFiresItsDoubleLaserFromTwoPixelsRightAndBelow) {
    for (Side side : {Side::Tri, Side::Cir}) {  // each player, turn-based: the shot 15 frames after the hold
        const int two = side == Side::Cir;
        const std::string doubleKind = two ? "obj_DCirLazer" : "obj_DTriLazer", what = two ? "player 2" : "player 1";
        GameHarness h;
        startBattle(h, {.onePlayer = 1 - two, .twoPlayer = two});
        h.g().ship(side, 3).DCannon = 1;
        h.run(540);
        ASSERT_EQ(h.g().attack(side), 1) << what;
        const zeppik::Ship* s = ship(h, side, 3);
        h.hold(0, s->x, s->y);
        h.run();
        h.release(0);
        h.run(15);  // the shot comes in the 15th frame after the arming one
        ASSERT_EQ(h.count(doubleKind), 1) << what;
        EXPECT_EQ(h.count(two ? "obj_CirLazer" : "obj_TriLazer"), 0) << what;
        expectLaunchedAt(*h.first(doubleKind), s->x + 2, s->y + 2, what);
    }
    {  // player 1, real time: one double laser for each finger still held at the shot
        GameHarness h;
        h.skipSplash();
        h.g().GameType = 2;
        startBattle(h);
        h.g().ship(Side::Tri, 1).DCannon = 1;
        const zeppik::Ship* s = ship(h, Side::Tri, 1);
        h.hold(0, s->x, s->y);
        h.hold(1, s->x + 2, s->y + 2);
        h.run();
        h.drag(0, 400, 150);  // out of the box, still held
        h.drag(1, 400, 500);
        h.run(5);  // 5 frames after the last held frame inside the box
        EXPECT_EQ(h.count("obj_DTriLazer"), 2);
        EXPECT_EQ(h.count("obj_TriLazer"), 0);
        h.world().each(zeppik::objectKind("obj_DTriLazer"),
                       [&](rt::Instance& l) { expectLaunchedAt(l, s->x + 2, s->y + 2, "player 1, real time"); });
    }
    {  // the computer, real time: its shot alarm
        GameHarness h;
        h.skipSplash();
        h.g().GameType = 2;
        startBattle(h);
        h.g().ship(Side::Cir, 2).DCannon = 1;
        zeppik::Ship* s = ship(h, Side::Cir, 2);
        for (int slot = 1; slot <= 5; ++slot) ship(h, Side::Cir, slot)->setAlarm(2, 100);  // no other shot now
        s->setAlarm(2, 1);
        h.run();
        ASSERT_EQ(h.count("obj_AIDLazer"), 1);
        EXPECT_EQ(h.count("obj_AILazer"), 0);
        expectLaunchedAt(*h.first("obj_AIDLazer"), s->x + 2, s->y + 2, "computer, real time");
    }
    {  // the computer, turn-based: its attack tick on the dial
        GameHarness h;
        startBattle(h);
        h.g().ship(Side::Cir, 2).DCannon = 1;
        const zeppik::Ship* s = ship(h, Side::Cir, 2);
        for (int f = 0; f < 1080 && h.count("obj_AIDLazer") == 0; ++f) h.run();
        ASSERT_EQ(h.count("obj_AIDLazer"), 1);
        EXPECT_EQ(s->attacked, 1);
        expectLaunchedAt(*h.first("obj_AIDLazer"), s->x + 2, s->y + 2, "computer, turn-based");
    }
}
