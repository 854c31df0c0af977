// Player orders: selection, the movement range, move markers, pings and the aim marker.
#include <gtest/gtest.h>

#include "battle/combat/laser.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
const rt::Instance* range(GameHarness& h) { return h.first("obj_Player1MovementRange"); }
bool rangeOpen(GameHarness& h) { return h.exists("obj_Player1MovementRange"); }
void tapAt(GameHarness& h, double x, double y) {
    h.tap(0, x, y);
    h.run();
}
}  // namespace

TEST(Orders, ReleaseSelectsAHeldTouchInTheRangePlacesTheOrderAndTheShipArrives) {
    GameHarness h;
    startBattle(h);
    zeppik::GameState& g = h.g();
    tapAt(h, 50, 350);  // Tri 3's box
    EXPECT_EQ(g.ship(Side::Tri, 3).select, 1);
    EXPECT_EQ(range(h)->x, 50);
    EXPECT_NEAR(range(h)->alpha, 0.3, 1e-12);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Select));
    h.hold(0, 190, 330);
    h.run();  // placed on touch-down
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Beep));
    EXPECT_FALSE(rangeOpen(h));
    EXPECT_EQ(g.ship(Side::Tri, 3).select, 0);
    EXPECT_EQ(g.ship(Side::Tri, 3).moveto, 1);
    EXPECT_EQ(ship(h, Side::Tri, 3)->moved, 1);
    const rt::Instance* marker = h.first("obj_Tri3MoveTo");
    EXPECT_EQ(marker->x, 190);
    EXPECT_EQ(marker->y, 330);
    EXPECT_NEAR(marker->xscale, 0.3, 1e-12);
    EXPECT_EQ(h.first("obj_Ping")->x, 190);
    h.release(0);
    for (int i = 0; i < 200 && g.ship(Side::Tri, 3).moveto == 1; ++i) h.run();
    EXPECT_EQ(g.ship(Side::Tri, 3).moveto, 0);
    EXPECT_FALSE(h.exists("obj_Tri3MoveTo"));
    EXPECT_NEAR(ship(h, Side::Tri, 3)->x, 190, 12);
    EXPECT_EQ(ship(h, Side::Tri, 3)->attacked, 0);
    EXPECT_FALSE(h.exists("obj_Ping"));  // gone after 50 frames
}

TEST(Orders, PressBoxIsAStrictHundredPixelBox) {
    struct Case {
        double dx, dy;
        bool selects;
    };
    for (const Case c : {Case{50, 0, false}, Case{49.9, 0, true}, Case{0, -50, false}, Case{-49.9, 49.9, true}}) {
        GameHarness h;
        startBattle(h);
        tapAt(h, 50 + c.dx, 350 + c.dy);
        EXPECT_EQ(h.g().ship(Side::Tri, 3).select, c.selects ? 1 : 0) << c.dx << "," << c.dy;
    }
}

TEST(Orders, OneOrderPerShipAndPhaseAndTheSelectionMoves) {
    GameHarness h;
    startBattle(h);
    zeppik::GameState& g = h.g();
    tapAt(h, 50, 250);  // Tri 2
    const rt::Instance* first = range(h);
    tapAt(h, 50, 250);  // the same ship again: nothing new
    EXPECT_EQ(range(h), first);
    EXPECT_TRUE(h.log().sounds.empty());
    tapAt(h, 50, 450);  // Tri 4 takes the selection and a new range
    EXPECT_EQ(g.ship(Side::Tri, 2).select, 0);
    EXPECT_EQ(g.ship(Side::Tri, 4).select, 1);
    EXPECT_EQ(h.count("obj_Player1MovementRange"), 1);
    EXPECT_EQ(range(h)->y, 450);
    h.hold(0, 100, 500);
    h.run();
    h.release(0);
    h.run();
    tapAt(h, ship(h, Side::Tri, 4)->x, ship(h, Side::Tri, 4)->y);  // it has its order: no selection
    EXPECT_EQ(g.ship(Side::Tri, 4).select, 0);
    EXPECT_FALSE(rangeOpen(h));
}

TEST(Orders, ASingleLaserInFlightBlocksASelectionADoubleOneDoesNot) {
    for (auto [kind, blocks] : {std::pair{zeppik::LaserKind::Tri, true}, std::pair{zeppik::LaserKind::DTri, false}}) {
        GameHarness h;
        startBattle(h);
        h.world().create<zeppik::Laser>(600, 600, kind);  // no aim marker: it stays in flight
        tapAt(h, 50, 350);
        EXPECT_EQ(h.g().ship(Side::Tri, 3).select, blocks ? 0 : 1);
    }
}

TEST(Orders, TwoFingersInTheRangePlaceOneOrderFromTheLowerSlot) {
    GameHarness h;
    startBattle(h);
    tapAt(h, 50, 350);
    h.hold(3, 120, 300);
    h.hold(1, 130, 400);
    h.run();
    int beeps = 0;
    for (const auto& s : h.log().sounds) beeps += s.sound == "snd_Beep";
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(h.count("obj_Tri3MoveTo"), 1);
    EXPECT_EQ(h.first("obj_Tri3MoveTo")->y, 400);  // slot 1 before slot 3
}

TEST(Orders, AttackPhaseHoldArmsTheShotAndPlacesTheAimMarker) {
    GameHarness h;
    startBattle(h);
    tapAt(h, 50, 350);  // no release selects in the attack phase: checked below
    h.run(540 - 1);
    EXPECT_EQ(h.g().Player1Attack, 1);
    h.hold(0, 50, 150);   // Tri 1
    h.hold(1, 50, 250);   // Tri 2 in the same frame: blocked by the one marker
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 1)->alarm(0), 15);
    EXPECT_EQ(ship(h, Side::Tri, 2)->alarm(0), -1);
    ASSERT_EQ(h.count("obj_TriTarget"), 1);
    h.drag(0, 199, 200);  // the marker follows within 150 px
    h.release(1);
    h.run();
    EXPECT_EQ(h.first("obj_TriTarget")->x, 199);
    h.drag(0, 349, 200);  // exactly 150 away: it stays
    h.run();
    EXPECT_EQ(h.first("obj_TriTarget")->x, 199);
    h.release(0);
    h.run(13);  // the shot: 15 frames after arming
    ASSERT_EQ(h.count("obj_TriLazer"), 1);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Lazer));
    EXPECT_EQ(ship(h, Side::Tri, 1)->attacked, 1);
    h.run(11);
    EXPECT_FALSE(h.exists("obj_TriTarget"));  // it ends 25 frames after its creation
    h.hold(0, 50, 150);  // Tri 1 has fired: further holds do nothing
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 1)->alarm(0), -1);
    h.release(0);
    tapAt(h, 50, 450);
    EXPECT_EQ(h.g().ship(Side::Tri, 4).select, 0);
}

TEST(Orders, ThePingFadesAsItGrowsAndEndsInItsFiftiethStepAtHalfScale) {
    GameHarness h;
    startBattle(h);
    tapAt(h, 50, 350);
    h.hold(0, 190, 330);
    h.run();  // the order, with its ping, which takes its first step in the next frame
    const rt::Instance* ping = h.first("obj_Ping");
    EXPECT_EQ(ping->xscale, 0);
    EXPECT_EQ(ping->alpha, 1);
    h.release(0);
    h.run(49);
    ASSERT_EQ(h.find("obj_Ping"), ping);
    EXPECT_NEAR(ping->xscale, 0.49, 1e-9);
    EXPECT_NEAR(ping->yscale, 0.49, 1e-9);
    EXPECT_NEAR(ping->alpha, 0.02, 1e-9);
    h.world().runFrame({}, nullptr);  // the 50th step, read before the frame's end removes it
    EXPECT_FALSE(ping->alive());
    EXPECT_NEAR(ping->xscale, 0.5, 1e-9);
    h.world().endFrame();
    EXPECT_FALSE(h.exists("obj_Ping"));
}

TEST(Orders, TwoShipsHeldInOneFrameAreArmedTwentyFiveFramesApartAsTheOneAimMarkerEnds) {
    GameHarness h;
    startBattle(h);
    h.run(540);
    ASSERT_EQ(h.g().Player1Attack, 1);
    h.hold(0, 50, 150);  // Tri 1
    h.hold(1, 50, 250);  // Tri 2, held on through the marker's life
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 1)->alarm(0), 15);
    const rt::Instance* marker = h.first("obj_TriTarget");
    h.run(24);
    EXPECT_EQ(h.find("obj_TriTarget"), marker) << "the marker lives 25 frames";
    EXPECT_EQ(ship(h, Side::Tri, 2)->alarm(0), -1);
    h.run();  // its 25th frame: it ends before the boxes' steps, and Tri 2's box arms
    EXPECT_EQ(ship(h, Side::Tri, 2)->alarm(0), 15);
    EXPECT_EQ(h.count("obj_TriTarget"), 1);
    EXPECT_NE(h.first("obj_TriTarget"), marker);
}

TEST(Orders, AimMarkerStaysInsideTheField) {
    GameHarness h;
    startBattle(h);
    h.run(540);
    h.hold(0, 50, 150);
    h.run();
    h.drag(0, 0, 150);  // on the edge: not followed
    h.run();
    EXPECT_EQ(h.first("obj_TriTarget")->x, 50);
    h.drag(0, 1, 150);
    h.run();
    EXPECT_EQ(h.first("obj_TriTarget")->x, 1);
}

TEST(Orders, ComputerFlownCirBoxesIgnoreTouchesAndPlayerTwoUsesThem) {
    for (int two : {0, 1}) {
        GameHarness h;
        startBattle(h, {.onePlayer = 1 - two, .twoPlayer = two});
        tapAt(h, 1150, 350);
        EXPECT_EQ(h.g().ship(Side::Cir, 3).select, two);
        EXPECT_EQ(h.count("obj_Player2MovementRange"), two);
        if (!two) continue;
        h.hold(2, 1050, 350);  // any finger acts for player 2
        h.run();
        ASSERT_EQ(h.count("obj_Cir3MoveTo"), 1);
        EXPECT_NEAR(h.first("obj_Cir3MoveTo")->xscale, 0.3, 1e-12);
        h.release(2);
        for (int i = 0; i < 200 && h.g().ship(Side::Cir, 3).moveto == 1; ++i) h.run();
        EXPECT_EQ(h.g().ship(Side::Cir, 3).moveto, 0);
        EXPECT_NEAR(ship(h, Side::Cir, 3)->x, 1050, 12);
    }
}

TEST(Orders, RealTimeSelectionNeedsNoPhaseAndHoldsFireAfterTheLastHeldFrame) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = 2;
    startBattle(h);
    h.hold(0, 50, 150);
    h.hold(1, 52, 152);  // two fingers in one box: two markers a frame
    h.run(3);
    EXPECT_EQ(h.count("obj_TriTarget"), 6);
    EXPECT_EQ(ship(h, Side::Tri, 1)->alarm(0), 5);
    h.drag(0, 200, 150);  // dragged out of the box, still held
    h.release(1);
    h.run();
    EXPECT_EQ(h.count("obj_TriLazer"), 0);
    h.run(4);  // 5 frames after the last held frame in the box: one laser per held slot
    EXPECT_EQ(h.count("obj_TriLazer"), 1);
    h.release(0);
    h.run();
    tapAt(h, 50, 550);  // real time: selection in any phase
    EXPECT_EQ(h.g().ship(Side::Tri, 5).select, 1);
}

TEST(Orders, RealTimeHoldOnADestroyedShipArmsNoShot) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = 2;
    startBattle(h);
    zeppik::Ship* dead = ship(h, Side::Tri, 1);
    dead->alpha = 0;
    h.hold(0, 50, 150);
    h.run(3);
    EXPECT_EQ(dead->alarm(zeppik::Ship::kFireAlarm), -1);
    EXPECT_EQ(h.count("obj_TriTarget"), 0);
    h.drag(0, 50, 250);  // the same hold on a living ship arms it
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 2)->alarm(zeppik::Ship::kFireAlarm), 5);
}
