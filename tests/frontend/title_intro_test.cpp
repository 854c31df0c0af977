#include <gtest/gtest.h>

#include "tests/frontend/front_end_fixture.h"

using front_end_testing::FrontEnd;

namespace {

TEST_F(FrontEnd, CreationClearsTheRunsFlagsButKeepsTheSettings) {
    h.run();
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->x, 0);
    EXPECT_EQ(title()->y, 0);
    // Dirty every flag the title screen owns, change the settings, then restart with R.
    zeppik::GameState& s = g();
    s.OnePlayer = s.TwoPlayer = s.Skirmish = 1;
    s.Options = s.CharacterSelect = s.LevelSelect = s.Credits = s.GameOver = 1;
    s.Player1Character = 12;
    s.Player2Character = 15;
    s.Level[7] = s.Level[21] = 1;
    s.Sound = 2;
    s.ShipCount = 3;
    s.Difficulty = 3;
    s.Pickup = 0;
    s.GameType = 2;
    h.unpress(rt::Key::R);
    h.run();
    for (int flag : {s.OnePlayer, s.TwoPlayer, s.Skirmish, s.Options, s.CharacterSelect, s.LevelSelect, s.Credits,
                     s.GameOver, s.Player1Character, s.Player2Character})
        EXPECT_EQ(flag, 0);
    for (int level = 1; level <= zeppik::kLevels; ++level) EXPECT_EQ(s.Level[std::size_t(level)], 0) << level;
    EXPECT_EQ(s.Sound, 2);
    EXPECT_EQ(s.ShipCount, 3);
    EXPECT_EQ(s.Difficulty, 3);
    EXPECT_EQ(s.Pickup, 0);
    EXPECT_EQ(s.GameType, 2);
}

TEST_F(FrontEnd, CreationRestartsTheMenuMusicOnlyWhileMusicIsOn) {
    h.run();  // the first title screen was created as the main room opened
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"stop snd_Music", "loop snd_Music"}));
    g().Music = 2;
    h.unpress(rt::Key::R);
    h.run();
    EXPECT_TRUE(soundsOf(h.log()).empty());
    g().Music = 1;
    h.unpress(rt::Key::R);
    h.run();
    EXPECT_EQ(soundsOf(h.log()), (std::vector<std::string>{"stop snd_Music", "loop snd_Music"}));
}

TEST_F(FrontEnd, LeftAloneTheIntroLasts1084Frames) {
    runToTitleFrame(1083);
    EXPECT_EQ(title()->pressanykey, 1);
    EXPECT_EQ(h.count("obj_OnePlayer"), 0);
    EXPECT_NEAR(title()->planetlocy, 1150.2, 1e-6);
    EXPECT_DOUBLE_EQ(title()->moony, 470);  // the moon stopped rising shortly before the end
    runToTitleFrame(1084);
    EXPECT_EQ(title()->pressanykey, 0);
    EXPECT_EQ(title()->modeselect, 1);
    EXPECT_DOUBLE_EQ(title()->planetlocy, 1150);
    EXPECT_DOUBLE_EQ(title()->moony, 471);  // (1150 + 420) * 0.3
    EXPECT_EQ(h.count("obj_OnePlayer"), 1);  // the main menu is built in the same frame
    EXPECT_EQ(h.count("obj_Credits"), 1);
    EXPECT_TRUE(h.log().sounds.empty());  // ending by itself is silent
}

TEST_F(FrontEnd, QuotationFadesInAfter100FramesAndOutOnceThePlanetPasses1520) {
    struct Case {
        long frame;
        double alpha, y;
    };
    const Case cases[] = {
        {99, 0, 300},        {100, 0.005, 300},   {298, 0.995, 300}, {299, 1, 300},
        {467, 1, 300},       {468, 0.9985, 300.4}, {1083, 1 - 0.0015 * 616, 300 + 0.4 * 616},
    };
    for (const Case& c : cases) {
        runToTitleFrame(c.frame);
        EXPECT_NEAR(title()->quotealpha, c.alpha, 1e-9) << "frame " << c.frame;
        EXPECT_NEAR(title()->quotey, c.y, 1e-9) << "frame " << c.frame;
    }
    // Still faintly visible when the intro ends, and no longer drawn.
    EXPECT_NEAR(title()->quotealpha, 0.076, 0.001);
    runToTitleFrame(1084);
    EXPECT_GT(title()->quotealpha, 0.07);
    EXPECT_TRUE(drawTitle().texts("fnt_Quote").empty());
}

TEST_F(FrontEnd, AReleaseSkipsTheIntroAtOnceWithAClick) {
    runToTitleFrame(200);
    h.tap(0, 1200, 700);  // anywhere on the screen
    h.run();
    EXPECT_EQ(title()->pressanykey, 0);
    EXPECT_EQ(title()->modeselect, 1);
    EXPECT_DOUBLE_EQ(title()->planetlocy, 1150);
    EXPECT_DOUBLE_EQ(title()->moony, 471);
    EXPECT_EQ(h.count("obj_OnePlayer"), 1);
    EXPECT_EQ(h.count("obj_Skirmish"), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_NEAR(title()->brennixfade, 0.02, 1e-12);  // the title word starts fading in
    EXPECT_TRUE(drawTitle().texts("fnt_Quote").empty());
}

TEST_F(FrontEnd, SkippingTheIntroWithSoundOffIsSilent) {
    g().Sound = 2;
    runToTitleFrame(20);
    h.tap(0, 10, 10);
    h.run();
    EXPECT_EQ(title()->pressanykey, 0);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(FrontEnd, OnlyTheFirstTouchSkipsTheIntro) {
    runToTitleFrame(20);
    h.tap(1, 640, 360);
    h.run();
    EXPECT_EQ(title()->pressanykey, 1);
}

TEST_F(FrontEnd, TitleWordFadesInOver45FramesOnceTheMenuShows) {
    runToTitleFrame(10);
    EXPECT_EQ(title()->brennixfade, 0);  // still 0 during the intro
    h.tap(0, 640, 360);
    h.run();  // frame 11
    runToTitleFrame(54);
    EXPECT_LT(title()->brennixfade, 0.9);
    runToTitleFrame(55);
    EXPECT_DOUBLE_EQ(title()->brennixfade, 0.9);
    runToTitleFrame(80);
    EXPECT_DOUBLE_EQ(title()->brennixfade, 0.9);
}

TEST_F(FrontEnd, BackdropFadesInOver50FramesAndKeepsTurning) {
    runToTitleFrame(49);
    EXPECT_LT(title()->bgalpha, 1);
    runToTitleFrame(50);
    EXPECT_DOUBLE_EQ(title()->bgalpha, 1);
    runToTitleFrame(3000);
    EXPECT_NEAR(title()->bgangle, 30, 1e-6);  // 0.01 a frame, without bound
}

// The slot is a rounded uniform real in [0, 11): 0 and 11 come at half the chance of the
// others, so over many title screens slot 5 shows about twice as often as slot 0.
TEST_F(FrontEnd, QuotationSlotsComeAtTheirWeights) {
    std::array<int, 12> seen{};
    constexpr int kScreens = 22000;
    for (int i = 0; i < kScreens; ++i) {
        h.unpress(rt::Key::R);
        h.run();
        ASSERT_GE(title()->quote, 0);
        ASSERT_LE(title()->quote, 11);
        ++seen[std::size_t(title()->quote)];
    }
    for (int slot = 1; slot <= 10; ++slot) EXPECT_NEAR(seen[std::size_t(slot)], kScreens / 11, 200) << slot;
    for (int slot : {0, 11}) EXPECT_NEAR(seen[std::size_t(slot)], kScreens / 22, 150) << slot;
}

}  // namespace
