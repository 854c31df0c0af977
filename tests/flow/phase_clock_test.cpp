/*
 * Drives a running match frame by frame and checks its phase clock: the ticks, the switch between
 * moving and attacking, the judging of an outcome and the dial on screen. Tests set flags or wreck
 * ships directly, then run frames so that the clock's own step reacts. They read the result from
 * the shared game state, the ships and a sound log that holds the latest frame. Frames are counted
 * from the one in which startBattle makes the clock, so an extra run before a check shifts the
 * expected dial.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/kinds.h"
#include "flow/phase_clock.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::PhaseClock;
using zeppik::Side;

namespace {
PhaseClock& clock(GameHarness& h) { return *h.first<PhaseClock>("obj_Timer"); }
}  // namespace

// These matches are two-player ones, so that no computer order stirs the ships.
const MatchSetup kQuiet{.onePlayer = 0, .twoPlayer = 1};

// The dial starts at 9 and a tick takes 60 frames, so a phase lasts 9 x 60 = 540. After 539 frames
// only 8 ticks are done, the last at frame 480, and the dial shows 1.
TEST(PhaseClock, TicksEverySixtyFramesAndSwitchesBothSidesEvery540) {
    GameHarness h;
    startBattle(h, kQuiet);  // the clock was made in the last frame
    const zeppik::GameState& g = h.g();
    EXPECT_EQ(clock(h).timer, 9);
    h.run(59);
    EXPECT_EQ(clock(h).timer, 9);
    h.run();
    EXPECT_EQ(clock(h).timer, 8);
    h.run(479);  // 539 frames after the clock's creation the dial shows 1
    EXPECT_EQ(clock(h).timer, 1);
    EXPECT_EQ(g.Player1Movement, 1);
    ship(h, Side::Tri, 2)->speedValue = 1.5;
    h.run();  // the 540th: the tick to 0 and the switch in the same frame
    EXPECT_EQ(clock(h).timer, 9);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::NextRound));
    EXPECT_EQ(g.Player1Movement, 0);
    EXPECT_EQ(g.Player2Movement, 0);
    EXPECT_EQ(g.Player1Attack, 1);
    EXPECT_EQ(g.Player2Attack, 1);
    // For the attack phase each ship is marked as having moved and as free to attack. The next
    // switch turns both marks round, as the checks on Cir 4 show.
    for (Side side : {Side::Tri, Side::Cir})
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(ship(h, side, slot)->moved, 1);
            EXPECT_EQ(ship(h, side, slot)->attacked, 0);
        }
    EXPECT_EQ(ship(h, Side::Tri, 2)->speedValue, 0.05);  // zeroed by the switch, then one ramp step
    h.run(540);
    EXPECT_EQ(g.Player1Movement, 1);
    EXPECT_EQ(g.Player2Attack, 0);
    EXPECT_EQ(ship(h, Side::Cir, 4)->attacked, 1);
    EXPECT_EQ(ship(h, Side::Cir, 4)->moved, 0);
}

TEST(PhaseClock, SwitchToAttackClearsSelectionsRangesAndMarkers) {
    GameHarness h;
    startBattle(h, kQuiet);
    zeppik::GameState& g = h.g();
    g.ship(Side::Tri, 1).select = 1;
    g.ship(Side::Cir, 3).select = 1;
    g.ship(Side::Tri, 4).moveto = 1;
    // Tri 4 gets the flag and, below, a marker; Cir 2 gets the flag alone. The different results
    // show that the switch clears a moveto by way of its marker.
    g.ship(Side::Cir, 2).moveto = 1;  // a flag without a marker stays
    // A bare instance that carries nothing but its kind, which is what the switch has to find it
    // by.
    struct Marker : rt::Instance {
        explicit Marker(rt::KindId k) : rt::Instance(k) {}
    };
    h.world().create<Marker>(300, 300, zeppik::familyKind(zeppik::Family::MoveTo, Side::Tri, 4));
    h.world().create<Marker>(0, 0, zeppik::objectKind("obj_Player1MovementRange"));
    ship(h, Side::Tri, 4)->setHspeed(1);
    ship(h, Side::Cir, 5)->setVspeed(1);  // at rest as far as orders go: keeps its speed
    h.run(540);
    EXPECT_EQ(g.ship(Side::Tri, 1).select + g.ship(Side::Cir, 3).select, 0);
    EXPECT_EQ(g.ship(Side::Tri, 4).moveto, 0);
    EXPECT_EQ(g.ship(Side::Cir, 2).moveto, 1);
    EXPECT_EQ(h.count("obj_Tri4MoveTo"), 0);
    EXPECT_EQ(h.count("obj_Player1MovementRange"), 0);
    EXPECT_EQ(ship(h, Side::Tri, 4)->hspeed(), 0);
    EXPECT_EQ(ship(h, Side::Cir, 5)->vspeed(), 1);
}

TEST(PhaseClock, RealTimeHasNoDialNoTickAndNoSwitch) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = 2;
    startBattle(h, kQuiet);
    // Long enough for 33 ticks and 3 switches if the turn clock ran.
    h.run(2000);
    EXPECT_EQ(clock(h).timer, 9);
    EXPECT_EQ(h.g().Player1Movement, 1);
    EXPECT_EQ(h.g().Player2Movement, 1);
    EXPECT_EQ(clock(h).alarm(1), -1);
}

TEST(PhaseClock, AnOutcomeStopsTheDialForGoodAlsoThroughTheClosingSequence) {
    struct Case {
        const char* what;
        int level;
        bool attackPhase;
        int dial;  // what the dial shows when the outcome comes, halfway through the tick
        bool triDown, cirDown;
    };
    const Case cases[] = {
        {"victory at 5", 1, false, 5, false, true},
        {"defeat at 1", 1, false, 1, true, false},
        {"both, attack phase at 5", 1, true, 5, true, true},
        {"victory, attack phase at 1", 1, true, 1, false, true},
        {"level 21 won at 5", 21, false, 5, false, false},
        {"level 21 won at 1", 21, false, 1, false, false},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h, c.level == 21 ? MatchSetup{.level = 21} : kQuiet);
        const zeppik::GameState& g = h.g();
        while (g.Player1Attack != (c.attackPhase ? 1 : 0) || clock(h).timer != c.dial) h.run();
        // The loop above stops in the frame where the dial first shows the wanted count, so this
        // lands halfway through a tick. A clock still running would tick 30 frames from here: from
        // 5 to 4, or from 1 to 0 with a phase switch.
        h.run(30);
        ASSERT_EQ(clock(h).timer, c.dial) << c.what;
        if (c.level == 21) {
            // Level 21 is won through Cir 1 alone, so its rows leave both fleet flags false and
            // the victory check below names the level as well.
            ship(h, Side::Cir, 1)->destroyed = 1;  // as its killing hit leaves it
        } else {
            // Without the dispatcher no reset follows, so the clock outlives the outcome's wait.
            h.world().each(zeppik::objectKind("obj_Phazes"), [](rt::Instance& i) { i.destroy(); });
            if (c.triDown) destroyFleet(h, Side::Tri);
            if (c.cirDown) destroyFleet(h, Side::Cir);
        }
        const std::array<int, 4> phase = {g.Player1Movement, g.Player1Attack, g.Player2Movement, g.Player2Attack};
        int frames = 0;
        // 600 frames outlast a whole phase of 540. Level 21 runs on until the closing sequence
        // sets GameOver; the limit of 5000 turns a sequence that never ends into a failed check
        // instead of an endless loop.
        for (; frames < 600 || (c.level == 21 && g.GameOver == 0 && frames < 5000); ++frames) {
            h.run();
            const std::array<int, 4> now = {g.Player1Movement, g.Player1Attack, g.Player2Movement, g.Player2Attack};
            // The sound log has to be read after each frame, since the next one replaces it. The
            // sound also gives away a switch in its own frame, apart from the flags and the dial.
            const bool still = now == phase && clock(h).timer == c.dial && !played(h.log(), zeppik::Snd::NextRound);
            if (!still) {
                ADD_FAILURE() << c.what << ": the dial moved on in frame " << frames << " after the outcome, showing "
                              << clock(h).timer;
                break;
            }
        }
        EXPECT_EQ(g.victory, c.cirDown || c.level == 21 ? 1 : 0) << c.what;
        EXPECT_EQ(g.defeat, c.triDown ? 1 : 0) << c.what;
        EXPECT_EQ(clock(h).alarm(PhaseClock::kTickAlarm), -1) << c.what;
        if (c.level == 21) {
            EXPECT_EQ(g.GameOver, 1) << c.what << ": the last page was reached";
        }
    }
}

TEST(PhaseClock, JudgesFollowTheShipsOpacity) {
    struct Case {
        const char* what;
        int twoPlayer, sound;
        bool triDown, cirDown;
        int victory, defeat;
        std::vector<std::string> sounds;
    };
    // Names are listed whether the sound was stopped or played: a defeat first stops the music. In
    // the two-player row Tri's loss still sets defeat, but the jingle is the victory one. With
    // sound off the flags are set all the same.
    const Case cases[] = {
        {"victory", 0, 1, false, true, 1, 0, {"snd_Victory"}},
        {"defeat", 0, 1, true, false, 0, 1, {"snd_Music", "snd_Defeat"}},
        {"both: the defeat's jingle first", 0, 1, true, true, 1, 1, {"snd_Music", "snd_Defeat", "snd_Victory"}},
        {"two player: player 2 wins", 1, 1, true, false, 0, 1, {"snd_Music", "snd_Victory"}},
        {"sound off: silent, music untouched", 0, 2, true, true, 1, 1, {}},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.skipSplash();
        h.g().Sound = c.sound;
        startBattle(h, {.twoPlayer = c.twoPlayer});
        if (c.triDown) destroyFleet(h, Side::Tri);
        if (c.cirDown) destroyFleet(h, Side::Cir);
        h.run();
        EXPECT_EQ(h.g().victory, c.victory) << c.what;
        EXPECT_EQ(h.g().defeat, c.defeat) << c.what;
        std::vector<std::string> judged;
        for (const auto& s : h.log().sounds)
            if (s.sound != "snd_Explosion") judged.push_back(s.sound);
        EXPECT_EQ(judged, c.sounds) << c.what;
        EXPECT_EQ(clock(h).depth, -1000) << c.what;
        h.run();
        EXPECT_TRUE(h.log().sounds.empty()) << c.what << ": a jingle plays once";
    }
}

TEST(PhaseClock, HiddenShipsCountAsDestroyed) {
    GameHarness h;
    h.skipSplash();
    h.g().ShipCount = 1;
    startBattle(h);
    // Only the opacity changes, not destroyed, and that is enough for victory. The four Cir slots
    // that ShipCount 1 leaves invisible already count as down.
    ship(h, Side::Cir, 3)->alpha = 0;  // the one visible Cir ship
    h.run();
    EXPECT_EQ(h.g().victory, 1);
}

TEST(PhaseClock, DialDrawsTheCountInRedUntilAnOutcome) {
    GameHarness h;
    startBattle(h);
    // Joins font, text, place and colour in one string, and the list keeps the drawing order:
    // first the dial's sprite, then its count. Sprites other than spr_Timer are ignored.
    struct Texts : rt::Canvas {
        std::vector<std::string> seen;
        void clear(rt::Color) override {}
        void sprite(const rt::Sprite& s, int, double, double, double, double, double angle, rt::Color, double,
                    rt::Blend) override {
            if (s.name == "spr_Timer") seen.push_back("dial " + std::to_string(int(angle)));
        }
        void text(std::string_view font, std::string_view t, double x, double y, rt::Color c, double,
                  rt::HAlign) override {
            seen.push_back(std::string(font) + " " + std::string(t) + " " + std::to_string(int(x)) + "," +
                           std::to_string(int(y)) + " " + rt::toHex(c));
        }
        void rect(double, double, double, double, rt::Color, double) override {}
    } d;
    h.world().runFrame({}, &d);
    h.world().endFrame();
    EXPECT_EQ(d.seen, (std::vector<std::string>{"dial -110", "font0 9 591,331 #FF0000"}));
    destroyFleet(h, Side::Tri);
    d.seen.clear();
    // The fleet falls just before this frame, and the same frame already shows the outcome in
    // place of the dial: judging comes before drawing.
    h.world().runFrame({}, &d);
    EXPECT_EQ(d.seen, (std::vector<std::string>{"fnt_VictoryDefeat Defeat 250,250 #FFFFFF"}));
}

TEST(PhaseClock, TouchWithinFiftyPixelsDragsTheDial) {
    GameHarness h;
    startBattle(h);
    h.hold(0, 605 + 50, 360);  // exactly 50 away: outside the strict box
    h.run();
    EXPECT_EQ(clock(h).x, 605);
    // At 45 to the right of the centre the touch is inside the box, and the centre jumps to the
    // touch itself instead of moving by the distance dragged.
    h.drag(0, 650, 380);
    h.run();
    EXPECT_EQ(clock(h).x, 650);
    EXPECT_EQ(clock(h).y, 380);
    // Another slot inside the box moves it too, but only while the first touch is held.
    h.release(0);
    h.hold(1, 660, 390);
    h.run();
    EXPECT_EQ(clock(h).x, 650);
    // Slot 0 lands far from the dial and cannot pull it, but holding it lets slot 1, 10 away on
    // each axis, take the dial along.
    h.hold(0, 20, 20);
    h.run();
    EXPECT_EQ(clock(h).x, 660);
    EXPECT_EQ(clock(h).y, 390);
}
