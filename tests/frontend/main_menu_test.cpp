#include <gtest/gtest.h>

#include <array>
#include <set>

#include "frontend/back_button.h"
#include "frontend/menu_buttons.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

using zeppik::BackButton;
using zeppik::MenuButton;

TEST_F(FrontEnd, MainMenuButtonsStandAtTheirPoints) {
    openMainMenu();
    const struct {
        const char* kind;
        double y;
    } rows[] = {{"obj_OnePlayer", 440}, {"obj_TwoPlayer", 500}, {"obj_Skirmish", 560}, {"obj_Options", 620}, {"obj_Credits", 680}};
    for (const auto& r : rows) {
        ASSERT_EQ(h.count(r.kind), 1) << r.kind;
        EXPECT_EQ(h.first(r.kind)->x, 600) << r.kind;
        EXPECT_EQ(h.first(r.kind)->y, r.y) << r.kind;
        // A press at the button's point lands on it.
        EXPECT_TRUE(h.world().containsPoint(*h.first(r.kind), 600, r.y)) << r.kind;
    }
}

// One press per row: the flags it writes ("-" rows keep a value planted beforehand), what
// stays on screen and whether a Back button comes.
TEST_F(FrontEnd, EachMainMenuButtonWritesItsRow) {
    struct Case {
        double y;
        // OnePlayer, TwoPlayer, Skirmish, Options, CharacterSelect, LevelSelect, Credits (-1: kept)
        std::array<int, 7> flags;
        bool back;
    };
    const Case cases[] = {
        {kCampaignY, {1, -1, 0, 0, 1, -1, -1}, true},
        {kTwoPlayerY, {0, 1, 0, 0, 0, 1, -1}, true},
        {kSkirmishY, {0, 0, 1, -1, -1, 1, -1}, true},
        {kOptionsY, {0, 0, 0, 1, -1, 0, -1}, true},
        {kCreditsY, {0, 0, 0, 0, -1, 0, 1}, false},
    };
    constexpr int kPlanted = 7;  // a value no button writes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        testing_support::GameHarness fresh;
        fresh.skipSplash();
        fresh.tap(0, 640, 100);
        fresh.run(46);
        zeppik::GameState& s = fresh.g();
        s.OnePlayer = s.TwoPlayer = s.Skirmish = s.Options = s.CharacterSelect = s.LevelSelect = s.Credits = kPlanted;
        fresh.hold(0, 600, c.y);
        fresh.run();
        const int got[7] = {s.OnePlayer, s.TwoPlayer, s.Skirmish, s.Options, s.CharacterSelect, s.LevelSelect, s.Credits};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], c.flags[std::size_t(i)] == -1 ? kPlanted : c.flags[std::size_t(i)]) << i;
        auto* ts = fresh.first<zeppik::TitleScreen>("obj_TitleScreen");
        EXPECT_EQ(ts->modeselect, 0);
        for (const char* kind : {"obj_OnePlayer", "obj_TwoPlayer", "obj_Skirmish", "obj_Options", "obj_Credits"})
            EXPECT_EQ(fresh.count(kind), 0) << kind;  // the whole menu closes in the frame of the press
        EXPECT_EQ(fresh.count("obj_Back"), c.back ? 1 : 0);
        int clicks = 0;
        for (const rt::SoundCall& call : fresh.log().sounds) clicks += call.sound == "snd_Click";
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(FrontEnd, MainMenuButtonsWaitForTheirCountdownAndTheTitleWord) {
    h.tap(0, 640, 100);
    h.run();  // the menu is built in this frame, with the title word at 0.02
    // Held from the start: nothing until the title word is fully shown 45 frames on,
    // although the 10-frame countdown ran out long before.
    h.hold(0, 600, kOptionsY);
    h.run(44);
    EXPECT_EQ(g().Options, 0);
    EXPECT_EQ(h.first<MenuButton>("obj_Options")->timer, 0);
    EXPECT_DOUBLE_EQ(title()->brennixfade, 0.9);  // reached in this frame's step, after the press test
    h.run();
    EXPECT_EQ(g().Options, 1);
}

TEST_F(FrontEnd, AfterBackTheFreshMenuButtonsCountDownTenFrames) {
    openMainMenu();
    choose(kOptionsY);
    h.run(5);
    pressAndLift(600, 600);  // Back: the title word stays at 0.9
    ASSERT_EQ(g().Options, 0);
    ASSERT_EQ(title()->modeselect, 1);
    ASSERT_EQ(h.first<MenuButton>("obj_Options")->timer, 9);  // built in the press frame, one step since
    EXPECT_DOUBLE_EQ(title()->brennixfade, 0.9);
    // A finger held on the new Options button presses it as soon as its countdown is out.
    h.hold(0, 600, kOptionsY);
    h.run(8);  // the countdown reaches 0 in the step after this frame's press test
    EXPECT_EQ(g().Options, 0);
    h.run();
    EXPECT_EQ(g().Options, 0);
    h.run();
    EXPECT_EQ(g().Options, 1);
}

TEST_F(FrontEnd, BackButtonNeedsAReleaseBeforeItsPress) {
    openMainMenu();
    // The finger that presses Two Player slides onto the Back button and stays down.
    h.hold(0, 600, kTwoPlayerY);
    h.run();
    ASSERT_EQ(h.count("obj_Back"), 1);
    BackButton* back = h.first<BackButton>("obj_Back");
    EXPECT_EQ(back->x, 600);
    EXPECT_EQ(back->y, 600);
    EXPECT_NEAR(back->alpha, 0.01, 1e-12);  // created in the press, it steps in the same frame
    h.drag(0, 600, 600);
    h.run(30);
    EXPECT_EQ(g().TwoPlayer, 1);  // held on it, but no release yet
    EXPECT_EQ(back->timer, 0);
    h.release(0);  // lifting on the Back button arms it
    h.run();
    EXPECT_EQ(back->timer, 1);
    EXPECT_EQ(g().TwoPlayer, 1);
    pressAndLift(600, 600);
    EXPECT_EQ(g().TwoPlayer, 0);
    EXPECT_EQ(g().LevelSelect, 0);
    EXPECT_EQ(h.count("obj_Back"), 0);
    EXPECT_EQ(title()->modeselect, 1);
    EXPECT_EQ(h.count("obj_Level1"), 0);
    EXPECT_EQ(h.count("obj_OnePlayer"), 1);
}

TEST_F(FrontEnd, AnyReleaseOnTheScreenArmsTheBackButton) {
    openMainMenu();
    choose(kOptionsY);  // lifted over a toggle, not over the Back button
    EXPECT_EQ(h.first<BackButton>("obj_Back")->timer, 1);
}

TEST_F(FrontEnd, BackButtonFadesInOver100Frames) {
    openMainMenu();
    choose(kSkirmishY);
    BackButton* back = h.first<BackButton>("obj_Back");
    h.run(97);  // 99 steps since its creation
    EXPECT_LT(back->alpha, 1);
    h.run();
    EXPECT_DOUBLE_EQ(back->alpha, 1);
}

TEST_F(FrontEnd, BackClearsModesAndScreensButKeepsThePilots) {
    openMainMenu();
    choose(kSkirmishY);
    const int drawn = g().Player1Character;
    EXPECT_GE(drawn, 9);
    EXPECT_LE(drawn, 19);
    pressAndLift(600, 600);
    EXPECT_EQ(g().Skirmish, 0);
    EXPECT_EQ(g().LevelSelect, 0);
    EXPECT_EQ(g().Player1Character, drawn);
    EXPECT_EQ(title()->selecttimer, 0);
}

TEST_F(FrontEnd, SkirmishDrawsPlayerOnesPilotEachTimeItIsChosen) {
    openMainMenu();
    std::set<int> pilots;
    for (int i = 0; i < 12; ++i) {
        choose(kSkirmishY);
        pilots.insert(g().Player1Character);
        pressAndLift(600, 600);  // back; the buttons count down again
        h.run(10);
    }
    EXPECT_GT(pilots.size(), 1u);  // a fresh draw every time
    for (int p : pilots) {
        EXPECT_GE(p, 9);
        EXPECT_LE(p, 19);
    }
}

TEST_F(FrontEnd, MenuPressesAreSilentWithSoundOff) {
    g().Sound = 2;
    openMainMenu();
    h.hold(0, 600, kCampaignY);
    h.run();
    EXPECT_EQ(g().OnePlayer, 1);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(FrontEnd, PlanetRisesToItsSubScreenPlaceIn120Frames) {
    openMainMenu();
    h.hold(0, 600, kOptionsY);
    h.run(119);
    EXPECT_GT(title()->planetlocy, 350);
    h.run();
    EXPECT_DOUBLE_EQ(title()->planetlocy, 350);
    EXPECT_NEAR(title()->planetxscale, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(title()->planetyscale, title()->planetxscale);
    h.run();  // the moon follows the planet one frame later: it is placed before the planet moves
    EXPECT_NEAR(title()->moony, (350 + 420) * 0.3, 1e-9);
    EXPECT_NEAR(title()->moonxscale, 0.8 / 1.9, 1e-9);
    h.release(0);
    h.run();
    pressAndLift(600, 600);  // back: down again and full size
    h.run(118);
    EXPECT_DOUBLE_EQ(title()->planetlocy, 1150);
    EXPECT_NEAR(title()->planetxscale, 2, 1e-9);
}

}  // namespace
