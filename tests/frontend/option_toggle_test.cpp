/*
 * Steps the six settings on the options screen by simulated touch and checks the values in the
 * game state, the arming of each toggle and the sound calls of the press frame. The fixture
 * reaches the screen through the main menu, so a test must call open() before it touches a toggle.
 * A full tap is a press frame, which changes the setting, then a release frame on the same toggle,
 * which arms it for the next press. The last test calls the cycle function directly, without a
 * game.
 */
#include <gtest/gtest.h>

#include "frontend/option_toggle.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;
using zeppik::OptionToggle;

namespace {

class Options : public FrontEnd {
protected:
    void open() {
        openMainMenu();
        choose(kOptionsY);
    }
    // A press on the toggle at its point, lifted on it.
    void tapToggle(double y) { pressAndLift(600, y); }
};

TEST_F(Options, SixTogglesStandAtTheirPointsThreeTimesAsWide) {
    open();
    const struct {
        const char* kind;
        double y;
    } rows[] = {{"obj_Music", 220},    {"obj_Sound", 275},  {"obj_GameType", 330},
                {"obj_ShipCount", 395}, {"obj_Pickup", 450}, {"obj_Difficulty", 515}};
    for (const auto& r : rows) {
        ASSERT_EQ(h.count(r.kind), 1) << r.kind;
        const auto* t = h.first<OptionToggle>(r.kind);
        EXPECT_EQ(t->x, 600);
        EXPECT_EQ(t->y, r.y);
        EXPECT_EQ(t->xscale, 3);
        // Timer 1 means armed, so the first press after opening counts without a countdown.
        EXPECT_EQ(t->timer, 1);
        EXPECT_TRUE(h.world().containsPoint(*t, 600, r.y)) << r.kind;
        EXPECT_TRUE(h.world().containsPoint(*t, 700, r.y + 10)) << r.kind;  // on its value
    }
}

// Each setting walks its cycle one step per press, from every value it can hold.
TEST_F(Options, EachToggleStepsItsSettingAlongItsCycle) {
    struct Case {
        OptionToggle::Setting setting;
        double y;
        std::vector<int> cycle;
    };
    // Each list starts with the value the game holds on opening and ends on that same value, so
    // the wrap is covered too: ship count takes five presses, 5 to 1, 2, 3, 4 and back to 5.
    const Case cases[] = {
        {OptionToggle::Music, 220, {1, 2, 1}},
        {OptionToggle::Sound, 275, {1, 2, 1}},
        {OptionToggle::GameType, 330, {1, 2, 1}},
        {OptionToggle::ShipCount, 395, {5, 1, 2, 3, 4, 5}},
        {OptionToggle::Pickup, 450, {1, 0, 1}},
        {OptionToggle::Difficulty, 515, {2, 3, 1, 2}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ASSERT_EQ(OptionToggle::value(g(), c.setting), c.cycle.front());
        for (std::size_t i = 1; i < c.cycle.size(); ++i) {
            tapToggle(c.y);
            EXPECT_EQ(OptionToggle::value(g(), c.setting), c.cycle[i]) << "press " << i;
        }
    }
}

TEST_F(Options, AHeldPressStepsOnceAndOnlyAReleaseOnTheToggleRearmsIt) {
    open();
    h.hold(0, 600, 515);
    h.run(30);
    EXPECT_EQ(g().Difficulty, 3);  // 2 to 3, once
    // The drag comes before the release so that the finger lifts at (100, 700), off the toggle,
    // and the timer stays 0.
    h.drag(0, 100, 700);  // slide off and lift elsewhere
    h.release(0);
    h.run();
    EXPECT_EQ(h.first<OptionToggle>("obj_Difficulty")->timer, 0);
    h.hold(0, 600, 515);
    h.run(3);
    EXPECT_EQ(g().Difficulty, 3);  // still disarmed
    h.release(0);  // lifted on the toggle: armed again
    h.run();
    h.hold(0, 600, 515);
    h.run();
    EXPECT_EQ(g().Difficulty, 1);
}

// The new value decides the click: going from 1 to 2 is silent, going from 2 to 1 is heard.
TEST_F(Options, SoundClicksOnlyWhenSwitchedOn) {
    open();
    h.hold(0, 600, 275);
    h.run();
    EXPECT_EQ(g().Sound, 2);
    EXPECT_EQ(clicks(), 0);
    h.release(0);
    h.run();
    h.hold(0, 600, 275);
    h.run();
    EXPECT_EQ(g().Sound, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(Options, OtherTogglesClickWhileSoundIsOnAndStaySilentOtherwise) {
    open();
    for (double y : {330.0, 395.0, 450.0, 515.0, 220.0}) {
        h.hold(0, 600, y);
        h.run();
        EXPECT_EQ(clicks(), 1) << y;
        h.release(0);
        h.run();
    }
    g().Sound = 2;
    for (double y : {330.0, 395.0, 450.0, 515.0, 220.0}) {
        // A press changes just one of these five settings, so their sum must move: after the first
        // loop it is 2+1+0+3+2 = 8, and pressing game type makes it 7.
        const int before = g().GameType + g().ShipCount + g().Pickup + g().Difficulty + g().Music;
        h.hold(0, 600, y);
        h.run();
        EXPECT_EQ(clicks(), 0) << y;
        EXPECT_NE(g().GameType + g().ShipCount + g().Pickup + g().Difficulty + g().Music, before) << y;
        h.release(0);
        h.run();
    }
}

TEST_F(Options, MusicToggleStopsAndStartsTheLoopAtOnce) {
    open();
    h.hold(0, 600, 220);
    h.run();
    EXPECT_EQ(g().Music, 2);
    // The whole list is compared, so the order counts: the click comes before the music call.
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"play snd_Click", "stop snd_Music"}));
    h.release(0);
    h.run();
    h.hold(0, 600, 220);
    h.run();
    EXPECT_EQ(g().Music, 1);
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"play snd_Click", "loop snd_Music"}));
}

TEST_F(Options, ChangedSettingsOutliveTheTitleScreen) {
    open();
    tapToggle(330);
    tapToggle(450);
    h.unpress(rt::Key::R);
    h.run();
    EXPECT_EQ(g().GameType, 2);
    EXPECT_EQ(g().Pickup, 0);
    EXPECT_EQ(h.count("obj_GameType"), 0);  // the new title screen removes the toggles
}

// Pickup is tried with 5 because 0 belongs to its cycle, while for the other settings here 0 lies
// outside.
TEST(OptionCycles, ValuesOffTheirCycleGoBackToItsStart) {
    EXPECT_EQ(OptionToggle::nextValue(OptionToggle::ShipCount, 0), 1);
    EXPECT_EQ(OptionToggle::nextValue(OptionToggle::ShipCount, 9), 1);
    EXPECT_EQ(OptionToggle::nextValue(OptionToggle::Difficulty, 0), 1);
    EXPECT_EQ(OptionToggle::nextValue(OptionToggle::Pickup, 5), 1);
    EXPECT_EQ(OptionToggle::nextValue(OptionToggle::Music, 0), 1);
}

}  // namespace
