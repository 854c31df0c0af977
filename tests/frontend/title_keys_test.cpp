/*
 * Checks the title screen's answer to Escape, R and resume, and the extent of its touch area.
 * Escape acts when pressed, R only when released, and resume restarts the menu music if Music is
 * 1. Each input is queued first and takes effect in the next run, after which the log shows the
 * sounds and events of that run.
 */
#include <gtest/gtest.h>

#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

TEST_F(FrontEnd, EscapeEndsTheGameOnEveryScreen) {
    // 0.0 stands for the intro, left as it is; the other values are the menu buttons whose screens
    // are opened first.
    for (double y : {0.0, kCampaignY, kTwoPlayerY, kOptionsY, kCreditsY}) {
        SCOPED_TRACE(y);
        testing_support::GameHarness fresh;
        fresh.skipSplash();
        if (y > 0) {
            fresh.tap(0, 640, 100);
            fresh.run(46);
            fresh.hold(0, 600, y);
            fresh.run();
        }
        fresh.press(rt::Key::Escape);
        fresh.run();
        EXPECT_TRUE(fresh.world().ended());
        EXPECT_EQ(fresh.log().events, std::vector<std::string>{"game ended"});
    }
}

TEST_F(FrontEnd, ReleasingRBringsBackTheIntroAndClearsTheScreen) {
    openMainMenu();
    choose(kTwoPlayerY);
    ASSERT_EQ(h.count("obj_Level1"), 1);
    // Kept only to compare addresses: the restart replaces this instance, so it must not be
    // dereferenced afterwards.
    rt::Instance* old = title();
    h.unpress(rt::Key::R);
    h.run();
    ASSERT_EQ(h.count("obj_TitleScreen"), 1);
    EXPECT_NE(title(), old);
    EXPECT_EQ(title()->pressanykey, 1);
    EXPECT_EQ(title()->quotetimer, 99);  // one step into its new intro
    EXPECT_EQ(g().TwoPlayer, 0);
    EXPECT_EQ(g().LevelSelect, 0);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(h.count("obj_Level" + std::to_string(n)), 0) << n;
    EXPECT_EQ(h.count("obj_OnePlayer"), 0);
    // The Back button is no group's: it stays until pressed.
    EXPECT_EQ(h.count("obj_Back"), 1);
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"stop snd_Music", "loop snd_Music"}));
}

TEST_F(FrontEnd, PressingRDoesNothingReleasingItDoes) {
    h.run(5);
    rt::Instance* old = title();
    h.press(rt::Key::R);
    h.run();
    EXPECT_EQ(title(), old);
    EXPECT_FALSE(h.world().ended());
}

TEST_F(FrontEnd, ResumeRestartsTheMusicWhileMusicIsOn) {
    h.run(5);
    h.resume();
    h.run();
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"stop snd_Music", "loop snd_Music"}));
    // With Music at 2 a resume must not even log the stop.
    g().Music = 2;
    h.resume();
    h.run();
    EXPECT_TRUE(h.log().sounds.empty());
}

TEST_F(FrontEnd, TheTouchAreaCoversTheWholeScreen) {
    h.run();
    // The centre and the four corners of a 1280 x 720 screen, half a pixel inside its edges.
    for (auto [x, y] : {std::pair{0.5, 0.5}, {1279.5, 0.5}, {0.5, 719.5}, {1279.5, 719.5}, {640.0, 360.0}})
        EXPECT_TRUE(h.world().containsPoint(*title(), x, y)) << x << "," << y;
    // By now the backdrop has turned 15 degrees; a screen-sized area turned with it would miss
    // this corner.
    runToTitleFrame(1500);  // the backdrop turns, the touch area does not
    EXPECT_TRUE(h.world().containsPoint(*title(), 1279.5, 719.5));
}

}  // namespace
