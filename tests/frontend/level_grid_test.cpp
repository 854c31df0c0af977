#include <gtest/gtest.h>

#include <string>

#include "frontend/level_button.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

std::string levelKind(int n) { return "obj_Level" + std::to_string(n); }

class LevelGrid : public FrontEnd {
protected:
    // Opens the level grid from the main menu and lifts the finger there.
    void open(double buttonY) {
        openMainMenu();
        choose(buttonY);
    }
    void waitOutCountdown() { h.run(10); }
};

TEST_F(LevelGrid, TwentyOneButtonsStandInFourColumnsAndTheLockedLast) {
    open(kSkirmishY);
    for (int n = 1; n <= 20; ++n) {
        ASSERT_EQ(h.count(levelKind(n)), 1) << n;
        const rt::Instance* b = h.first(levelKind(n));
        EXPECT_EQ(b->x, 300 + 200 * ((n - 1) / 5)) << n;
        EXPECT_EQ(b->y, 260 + 50 * ((n - 1) % 5)) << n;
        EXPECT_EQ(b->xscale, 0.5) << n;
        EXPECT_TRUE(h.world().containsPoint(*b, b->x, b->y)) << n;
    }
    ASSERT_EQ(h.count("obj_Level21"), 1);
    EXPECT_EQ(h.first("obj_Level21")->x, 900);
    EXPECT_EQ(h.first("obj_Level21")->y, 510);
    EXPECT_EQ(h.first("obj_Level21")->xscale, 0.5);
}

TEST_F(LevelGrid, APressSetsTheLevelAndStartsTheMatchInTheNextFrame) {
    open(kSkirmishY);
    waitOutCountdown();
    const int p1 = g().Player1Character;
    h.hold(0, 500, 410);  // obj_Level9
    h.run();
    EXPECT_EQ(g().Level[9], 1);
    EXPECT_EQ(title()->alarm(0), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h.count("obj_LevelSelect"), 0);
    h.run();  // alarm 0: the match starts, still held
    EXPECT_EQ(h.count("obj_TitleScreen"), 0);
    EXPECT_EQ(h.count("obj_LevelSelect"), 1);
    EXPECT_EQ(h.count("obj_Level9"), 0);
    EXPECT_EQ(h.count("obj_Level21"), 0);
    EXPECT_EQ(clicks(), 0);  // the held press chose once
    EXPECT_EQ(g().Level[9], 1);
    EXPECT_EQ(g().Skirmish, 1);
    EXPECT_EQ(g().LevelSelect, 1);  // stays on into the match
    EXPECT_EQ(g().Player1Character, p1);  // drawn when Skirmish was chosen
    EXPECT_GE(g().Player2Character, 8);  // drawn now (the reset may have moved it off player 1's)
    EXPECT_NE(g().Player2Character, p1);
    h.run();
    EXPECT_EQ(h.count("obj_Back"), 0);  // gone once a catalogue exists
}

TEST_F(LevelGrid, EachButtonWritesItsOwnLevel) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        testing_support::GameHarness fresh;
        fresh.skipSplash();
        fresh.tap(0, 640, 100);
        fresh.run(46);
        fresh.hold(0, 600, kTwoPlayerY);
        fresh.run();
        fresh.release(0);
        fresh.run(11);
        const rt::Instance* b = fresh.first(levelKind(n));
        fresh.hold(0, b->x, b->y);
        fresh.run();
        for (int level = 1; level <= zeppik::kLevels; ++level)
            EXPECT_EQ(fresh.g().Level[std::size_t(level)], level == n ? 1 : 0) << level;
    }
}

TEST_F(LevelGrid, APressInTheFirstTenFramesWaitsForTheCountdown) {
    openMainMenu();
    // The finger that pressed Two Player slides onto obj_Level1 and stays down.
    h.hold(0, 600, kTwoPlayerY);
    h.run();
    ASSERT_EQ(h.first<zeppik::LevelButton>("obj_Level1")->timer, 10);
    h.drag(0, 300, 260);
    h.run(10);
    EXPECT_EQ(g().Level[1], 0);
    h.run();
    EXPECT_EQ(g().Level[1], 1);
}

TEST_F(LevelGrid, TheTwentyFirstDoesNothing) {
    open(kTwoPlayerY);
    waitOutCountdown();
    h.hold(0, 900, 510);
    h.run(5);
    EXPECT_EQ(g().Level[21], 0);
    EXPECT_EQ(title()->alarm(0), -1);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(h.count("obj_Level21"), 1);
}

// Player 2's pilot is drawn first, then player 1's, each from the eleven-entry draw table
// (pilot 8 is never drawn); an equal pair moves player 2 off player 1's pilot.
TEST_F(LevelGrid, TwoPlayerDrawsBothPilots) {
    open(kTwoPlayerY);
    waitOutCountdown();
    EXPECT_EQ(g().Player1Character, 0);
    h.hold(0, 700, 260);  // obj_Level11
    h.run();  // the press arms the match start for the next frame
    rt::Random before = h.world().random();
    h.run();
    static constexpr int kByDraw[11] = {9, 13, 14, 12, 10, 11, 15, 16, 17, 18, 19};
    int player2 = kByDraw[before.whole(1, 11) - 1];
    const int player1 = kByDraw[before.whole(1, 11) - 1];
    if (player2 == player1) player2 = player1 == 9 ? 8 : 9;
    EXPECT_EQ(g().Player1Character, player1);
    EXPECT_EQ(g().Player2Character, player2);
    EXPECT_EQ(h.count("obj_LevelSelect"), 1);
    EXPECT_GE(g().Player1Character, 9);
    EXPECT_LE(g().Player1Character, 19);
    EXPECT_GE(g().Player2Character, 8);
    EXPECT_NE(g().Player1Character, g().Player2Character);
    EXPECT_EQ(g().Level[11], 1);
}

TEST_F(LevelGrid, LevelPressWithSoundOffIsSilent) {
    g().Sound = 2;
    open(kSkirmishY);
    waitOutCountdown();
    h.hold(0, 300, 460);
    h.run();
    EXPECT_EQ(g().Level[5], 1);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(LevelGrid, ClosingRemovesAllTwentyOneAndReopeningBuildsThemAnew) {
    open(kSkirmishY);
    pressAndLift(600, 600);  // Back
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(h.count(levelKind(n)), 0) << n;
    h.run(10);
    choose(kSkirmishY);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(h.count(levelKind(n)), 1) << n;
    EXPECT_EQ(h.first<zeppik::LevelButton>("obj_Level4")->timer, 9);
}

TEST_F(LevelGrid, LabelsFadeInTo09AndComeBackFromWhereTheyFell) {
    open(kSkirmishY);
    h.run(88);  // 90 steps with the grid open
    EXPECT_DOUBLE_EQ(title()->levelfade, 0.9);
    pressAndLift(600, 600);  // Back; labels stop being drawn at once
    EXPECT_TRUE(drawTitle().texts("fnt_TitleScreen").empty());
    h.run(28);  // 30 steps down
    EXPECT_NEAR(title()->levelfade, 0.6, 1e-9);
    choose(kSkirmishY);  // reopened: it fades up again from 0.6, not from 0
    EXPECT_NEAR(title()->levelfade, 0.62, 1e-9);
}

}  // namespace
