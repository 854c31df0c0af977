// The computer flying the Cir fleet: its timing by difficulty, its real-time cycles and
// its move markers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/kinds.h"
#include "battle/combat/meteor.h"
#include "battle/fleet/cir_move_marker.h"
#include "battle/fleet/computer_timing.h"
#include "flow/phase_clock.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
// A ship's move marker that must be there, and one that may be absent.
zeppik::CirMoveMarker* marker(GameHarness& h, int slot) {
    return h.first<zeppik::CirMoveMarker>(zeppik::familyKind(zeppik::Family::MoveTo, Side::Cir, slot));
}
zeppik::CirMoveMarker* findMarker(GameHarness& h, int slot) {
    return h.find<zeppik::CirMoveMarker>(zeppik::familyKind(zeppik::Family::MoveTo, Side::Cir, slot));
}
// Reads the phase clock's current tick, the unit in which the ships' movetimer and attacktimer are
// compared below.
int dial(GameHarness& h) { return h.first<zeppik::PhaseClock>("obj_Timer")->timer; }
}  // namespace

TEST(ComputerPlayer, TimingPoolsByDifficulty) {
    for (int difficulty : {1, 2, 3}) {
        std::set<int> attacks, moves;
        for (int match = 0; match < 40; ++match) {
            GameHarness h(std::uint64_t(match + 1));
            h.skipSplash();
            h.g().Difficulty = difficulty;
            startMatch(h);
            h.run(100);
            // Forty seeded matches with five ships give 200 values of each timer per difficulty,
            // enough to bring up the whole of a pool of at most seven numbers.
            for (int slot = 1; slot <= 5; ++slot) {
                attacks.insert(ship(h, Side::Cir, slot)->attacktimer);
                moves.insert(ship(h, Side::Cir, slot)->movetimer);
            }
        }
        // A higher difficulty cuts off the low ticks while the upper end stays at 9 for attacks
        // and 8 for moves. Difficulty 3 thus leaves 7 to 9 and 6 to 8.
        const std::set<int> wantAttacks[] = {{3, 4, 5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, {7, 8, 9}};
        const std::set<int> wantMoves[] = {{4, 5, 6, 7, 8}, {5, 6, 7, 8}, {6, 7, 8}};
        EXPECT_EQ(attacks, wantAttacks[difficulty - 1]) << difficulty;
        EXPECT_EQ(moves, wantMoves[difficulty - 1]) << difficulty;
    }
}

TEST(ComputerPlayer, MovesOnItsMoveTickAndFiresOnItsAttackTickOncePerPhase) {
    GameHarness h(4);
    startBattle(h);
    // Six elements let slots 1 to 5 serve as indices directly; element 0 stays at zero.
    std::array<int, 6> moveTick{}, moveCount{}, shotTick{}, shotCount{};
    std::array<int, 6> wantMove{}, wantShot{};
    for (int slot = 1; slot <= 5; ++slot) wantMove[std::size_t(slot)] = ship(h, Side::Cir, slot)->movetimer;
    for (int f = 0; f < 539; ++f) {  // the whole movement phase but its switching frame
        h.run();
        for (int slot = 1; slot <= 5; ++slot)
            if (findMarker(h, slot) && h.g().ship(Side::Cir, slot).moveto == 1 && moveCount[std::size_t(slot)] == 0 &&
                marker(h, slot)->timer == 4) {
                // A marker starts its timer at 5, so a reading of 4 picks out the frame of its
                // first step. The clock's tick is noted then, to be compared with the movetimer
                // read before the phase began.
                ++moveCount[std::size_t(slot)];
                moveTick[std::size_t(slot)] = dial(h);
            }
    }
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(moveCount[std::size_t(slot)], 1) << slot;
        EXPECT_EQ(moveTick[std::size_t(slot)], wantMove[std::size_t(slot)]) << slot;
        EXPECT_EQ(ship(h, Side::Cir, slot)->moved, 1);
        wantShot[std::size_t(slot)] = ship(h, Side::Cir, slot)->attacktimer;
    }
    EXPECT_EQ(h.g().Player2Movement, 1);
    // The f == 0 part forces one frame even if Player1Movement is still set when the loop starts.
    // After that the loop ends when that flag comes up again for the next movement phase, or after
    // 541 frames at the latest.
    for (int f = 0; (f < 541 && h.g().Player1Movement == 0) || f == 0; ++f) {
        h.run();
        for (int slot = 1; slot <= 5; ++slot) {
            const zeppik::Ship* s = ship(h, Side::Cir, slot);
            // The attacked mark counts only while Player2Attack is on, so the tick noted belongs
            // to the Cir fleet's attack phase.
            if (s->attacked == 1 && shotCount[std::size_t(slot)] == 0 && h.g().Player2Attack == 1) {
                ++shotCount[std::size_t(slot)];
                shotTick[std::size_t(slot)] = dial(h);
            }
        }
    }
    for (int slot = 1; slot <= 5; ++slot) {
        // A ship destroyed during the exchange may not have reached its attack tick, so it is left
        // out.
        if (ship(h, Side::Cir, slot)->alpha == 0) continue;
        EXPECT_EQ(shotCount[std::size_t(slot)], 1) << slot;
        EXPECT_EQ(shotTick[std::size_t(slot)], wantShot[std::size_t(slot)]) << slot;
    }
}

TEST(ComputerPlayer, MarkerHoldsInsideTheBoxAndDetectsTheArrival) {
    GameHarness h;
    startBattle(h);
    h.g().ship(Side::Cir, 1).moveto = 1;
    auto& m = h.world().create<zeppik::CirMoveMarker>(0, 700, 1);
    EXPECT_NEAR(m.xscale, 2.5, 1e-12);
    h.run();
    // The marker's position is held within the box while its target is not: asked for (0, 700), it
    // stands at (50, 670) and still aims at x 0.
    EXPECT_EQ(marker(h, 1)->x, 50);
    EXPECT_EQ(marker(h, 1)->y, 670);
    EXPECT_EQ(marker(h, 1)->targetx, 0);  // the target keeps its value
    // Straight onto the ship: the marker ends the order itself.
    h.g().ship(Side::Cir, 2).moveto = 1;
    auto& onShip = h.world().create<zeppik::CirMoveMarker>(1150, 250, 2);
    (void)onShip;
    h.run();
    // Arriving clears the order, removes the marker and sets moved, but leaves attacked at 0, so
    // the ship can still fire.
    EXPECT_EQ(h.g().ship(Side::Cir, 2).moveto, 0);
    EXPECT_FALSE(findMarker(h, 2));
    EXPECT_EQ(ship(h, Side::Cir, 2)->moved, 1);
    EXPECT_EQ(ship(h, Side::Cir, 2)->attacked, 0);
}

TEST(ComputerPlayer, MarkerReplansBesideAnotherShipOnlyInItsFirstSteps) {
    struct Case {
        double dx, dy;
        int age;
        bool replans;
    };
    // The test is a box, not a circle: (49, 49) is about 69 px away and still causes a re-plan,
    // while 50 on one axis does not. Age 3 leaves the timer at 2 and still inside the window; age
    // 5 leaves it at 0 and outside.
    for (const Case c : {Case{49, 49, 0, true}, Case{50, 0, 0, false}, Case{10, 10, 5, false}, Case{0, 49, 3, true}}) {
        GameHarness h;
        startBattle(h);
        zeppik::Ship* other = ship(h, Side::Cir, 4);  // at (1150, 450)
        h.g().ship(Side::Cir, 3).moveto = 1;
        auto& m = h.world().create<zeppik::CirMoveMarker>(800, 600, 3);
        m.timer = 5 - c.age;
        other->x = 800 + c.dx;
        other->y = 600 + c.dy;
        m.targetx = 800;  // the marker steps back to its point before the contacts
        m.targety = 600;
        h.run();
        // A marker that has already gone counts as not moved, which also keeps the code from
        // reading a missing one.
        const bool moved = findMarker(h, 3) && (marker(h, 3)->targetx != 800 || marker(h, 3)->targety != 600);
        EXPECT_EQ(moved, c.replans) << c.dx << "," << c.dy << " age " << c.age;
    }
}

TEST(ComputerPlayer, AMeteorUnderTheMarkerCancelsTheMoveWhereTheShipStands) {
    for (const char* meteorKind : {"obj_Meteor2", "obj_Meteor1"}) {
        GameHarness h;
        startBattle(h);
        zeppik::Ship* s = ship(h, Side::Cir, 3);  // at (1150, 350)
        h.g().ship(Side::Cir, 3).moveto = 1;
        auto& m = h.world().create<zeppik::CirMoveMarker>(900, 350, 3);
        m.timer = 0;  // past its re-plan window, so a large meteor cancels too
        // Level 1 has no meteors of its own; these two stand still.
        if (std::string(meteorKind) == "obj_Meteor1") {
            h.world().create<zeppik::LargeMeteor>(900, 350);
        } else {
            auto& small = h.world().create<zeppik::SmallMeteor>(900, 350);
            small.xspeed = small.yspeed = 0;
        }
        h.run();  // the marker steps to its target, then the meteor's contact cancels
        // Cancelling does not remove the marker at once. It aims the marker at the ship's own
        // position, so the usual arrival check ends the order in the next frame.
        EXPECT_EQ(marker(h, 3)->targetx, s->x) << meteorKind;
        EXPECT_EQ(marker(h, 3)->targety, s->y) << meteorKind;
        EXPECT_EQ(s->speed(), 0) << meteorKind;
        h.run();  // it jumps onto the ship and ends the order there
        EXPECT_FALSE(findMarker(h, 3)) << meteorKind;
        EXPECT_EQ(h.g().ship(Side::Cir, 3).moveto, 0) << meteorKind;
        EXPECT_EQ(s->moved, 1);
        EXPECT_EQ(s->attacked, 0);
    }
}

TEST(ComputerPlayer, RealTimeCyclesAndTheirEnd) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = 2;
    startMatch(h);
    h.run(100);
    for (int slot = 1; slot <= 5; ++slot) {
        const zeppik::Ship* s = ship(h, Side::Cir, slot);
        EXPECT_GE(s->alarm(1), 1);
        EXPECT_LE(s->alarm(1), 500);
        EXPECT_GE(s->alarm(2), 1);
        EXPECT_LE(s->alarm(2), 500);
    }
    zeppik::Ship* c = ship(h, Side::Cir, 2);
    // An alarm set to 1 fires in the next frame, so both cycles can be watched without waiting for
    // their random delays.
    c->setAlarm(1, 1);
    c->setAlarm(2, 1);
    h.run();
    EXPECT_TRUE(findMarker(h, 2));
    EXPECT_EQ(h.g().ship(Side::Cir, 2).moveto, 1);
    // A value of 99 or more means that the alarm was set again when it fired, so the cycle keeps
    // itself going.
    EXPECT_GE(c->alarm(1), 99);
    EXPECT_LE(c->alarm(1), 500);
    EXPECT_GE(c->alarm(2), 99);
    EXPECT_LE(c->alarm(2), 400);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Lazer));
    c->alpha = 0;  // destroyed: both cycles lapse at their next firing
    c->setAlarm(1, 1);
    c->setAlarm(2, 1);
    h.run();
    // An alarm at -1 is off: the last firing did not set it again, so a destroyed ship makes no
    // more moves or shots.
    EXPECT_EQ(c->alarm(1), -1);
    EXPECT_EQ(c->alarm(2), -1);
}

TEST(ComputerPlayer, RealTimeTargetIsClampedToTheField) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = 2;
    startBattle(h, {.level = 2});  // the Cir row stands at y 40
    int seen = 0;
    for (int i = 0; i < 30; ++i) {
        zeppik::Ship* c = ship(h, Side::Cir, 1);
        // Setting the alarm in each round forces a new target per frame, giving thirty draws from
        // a ship near the top edge.
        c->setAlarm(1, 1);
        h.run();
        EXPECT_GE(c->targety, 0);
        EXPECT_LE(c->targety, 40 + 200 + 2 * i);  // the ship may have drifted down a little
        if (const auto* m = findMarker(h, 1)) {  // one that lands on the ship has ended at once
            // The target may be as high as y 0, but the marker itself is held at 50 or lower down
            // the screen.
            EXPECT_GE(m->y, 50);
            ++seen;
        }
    }
    // Guards the check above: if nearly every marker were missing, the loop would pass without
    // having tested their positions.
    EXPECT_GT(seen, 10);
}

TEST(ComputerPlayer, RealTimeTargetMeetsEachBoundOfTheFieldExactly) {
    struct Case {
        double x, y;  // more than 200 px beyond two bounds, so every draw lands beyond them
        double targetx, targety;
    };
    // A target lies within 200 px of the ship on each axis. From -300 the draws fall between -500
    // and -100, so they are raised to 0. From (1500, 1000) they start at 1300 and 800, so they are
    // lowered to 1200 and 700.
    for (const Case c : {Case{-300, -300, 0, 0}, Case{1500, 1000, 1200, 700}}) {
        GameHarness h;
        h.skipSplash();
        h.g().GameType = 2;
        startBattle(h);
        zeppik::Ship* s = ship(h, Side::Cir, 1);
        s->x = c.x;
        s->y = c.y;
        s->setAlarm(zeppik::Ship::kComputerMoveAlarm, 1);
        h.run();
        EXPECT_EQ(s->targetx, c.targetx) << c.x << "," << c.y;
        EXPECT_EQ(s->targety, c.targety) << c.x << "," << c.y;
        EXPECT_EQ(marker(h, 1)->targetx, c.targetx);  // the marker was made there
        EXPECT_EQ(marker(h, 1)->targety, c.targety);
    }
}
