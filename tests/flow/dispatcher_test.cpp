// What follows a match: the next level, the same level again, or the title.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
struct Adverts : rt::Adverts {
    bool has = true;
    int shown = 0;
    bool available() override { return has; }
    void show() override { ++shown; }
};

// Sets the outcome in the next frame's collision-free way: the judge sees it in its step.
void win(GameHarness& h) { destroyFleet(h, Side::Cir); }
void lose(GameHarness& h) { destroyFleet(h, Side::Tri); }
}  // namespace

TEST(Dispatcher, CampaignVictoryShowsTheNextCardThenBuildsIt) {
    GameHarness h;
    startBattle(h, {.level = 7});
    win(h);
    h.run();  // frame V: the clock's judge sets victory, after the dispatcher's step
    EXPECT_EQ(h.g().victory, 1);
    const long v = h.frame();
    h.run();  // V+1: the dispatcher sees it and arms alarm 1
    EXPECT_EQ(h.first("obj_Phazes")->alarm(1), 1);
    h.run();  // V+2: the click, alarm 0 in 200 frames and the build in 400
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Click));
    EXPECT_EQ(h.first("obj_LevelSelect")->alarm(1), 400);
    h.runTo(v + 201);
    ASSERT_TRUE(h.exists("obj_Background"));
    EXPECT_EQ(h.first("obj_Phazes")->alarm(0), 1);
    h.run();  // V+202: the reset, the advance
    EXPECT_FALSE(h.exists("obj_Background"));
    EXPECT_FALSE(h.exists("obj_Tri1"));
    EXPECT_EQ(h.g().Level[7], 0);
    EXPECT_EQ(h.g().Level[8], 1);
    EXPECT_EQ(h.g().victory, 0);
    EXPECT_EQ(h.first("obj_LevelSelect")->alpha, 1);
    EXPECT_EQ(h.first("obj_LevelSelect")->alarm(1), 200);
    h.runTo(v + 401);
    EXPECT_FALSE(h.exists("obj_Background"));
    h.run();
    ASSERT_TRUE(h.exists("obj_Background"));
    EXPECT_EQ(h.first("obj_LevelSelect")->alpha, 0);
    EXPECT_EQ(ship(h, Side::Tri, 1)->x, 200);  // level 8's inner columns
}

TEST(Dispatcher, LevelTwentyLeadsToTheMothership) {
    GameHarness h;
    startBattle(h, {.level = 20});
    win(h);
    h.run(203);
    EXPECT_EQ(h.g().Level[21], 1);
    EXPECT_EQ(h.g().Level[20], 0);
}

TEST(Dispatcher, OutcomesReturnToTheTitleAsTheModeSays) {
    struct Case {
        const char* what;
        MatchSetup match;
        bool playerWins, playerLoses, advertAvailable;
        bool title;
        int adverts;
    };
    const Case cases[] = {
        {"campaign lost", {}, false, true, true, true, 1},
        {"campaign lost, no advert to show", {}, false, true, false, true, 0},
        {"skirmish won", {.onePlayer = 0, .skirmish = 1}, true, false, true, true, 0},
        {"skirmish lost", {.onePlayer = 0, .skirmish = 1}, false, true, true, true, 1},
        {"two player: player 2 wins", {.onePlayer = 0, .twoPlayer = 1}, false, true, true, true, 1},
        {"two player: player 1 wins", {.onePlayer = 0, .twoPlayer = 1}, true, false, true, true, 0},
        {"two player: both down", {.onePlayer = 0, .twoPlayer = 1}, true, true, true, true, 0},
        {"skirmish: both down", {.onePlayer = 0, .skirmish = 1}, true, true, true, true, 0},
        {"campaign: both down", {}, true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        Adverts adverts;
        adverts.has = c.advertAvailable;
        GameHarness h(1, &adverts);
        startBattle(h, c.match);
        if (c.playerWins) win(h);
        if (c.playerLoses) lose(h);
        h.run(202);
        EXPECT_EQ(adverts.shown, 0) << c.what;
        h.run();  // the handling: the advert is shown and recorded in this frame
        EXPECT_EQ(adverts.shown, c.adverts) << c.what;
        const auto& events = h.log().events;
        EXPECT_EQ(std::count(events.begin(), events.end(), "advert shown"), c.adverts) << c.what;
        EXPECT_EQ(h.count("obj_TitleScreen"), c.title ? 1 : 0) << c.what;
        EXPECT_EQ(h.count("obj_LevelSelect"), c.title ? 0 : 1) << c.what;
        EXPECT_FALSE(h.exists("obj_Phazes")) << c.what;
        EXPECT_FALSE(h.exists("obj_Tri3")) << c.what;
        EXPECT_EQ(h.g().victory + h.g().defeat, 0) << c.what;
    }
}

TEST(Dispatcher, BothFleetsDownInACampaignPlaysTheSameLevelAgain) {
    GameHarness h;
    startBattle(h, {.level = 5});
    win(h);
    lose(h);
    h.run(203);
    // The defeat stopped the music; the rebuild starts its loop again with the card.
    const std::vector<std::string> music = {"stop snd_Music", "loop snd_Music"};
    EXPECT_EQ(soundCalls(h.log()), music);
    EXPECT_EQ(h.g().Level[5], 1);
    EXPECT_EQ(h.first("obj_LevelSelect")->alpha, 0);  // the flag stays at 0 through this card
    EXPECT_FALSE(h.exists("obj_Background"));
    h.run(199);
    EXPECT_FALSE(h.exists("obj_Background"));
    h.run();
    EXPECT_TRUE(h.exists("obj_Background"));
    EXPECT_EQ(ship(h, Side::Cir, 2)->alpha, 1);
}

TEST(Dispatcher, BackKeyAbandonsTheBattleButNotTheCard) {
    GameHarness h;
    startMatch(h);
    h.run(50);
    h.press(rt::Key::Backspace);
    h.run();
    EXPECT_EQ(h.count("obj_TitleScreen"), 0);
    EXPECT_EQ(h.count("obj_LevelSelect"), 1);
    h.run(50);  // built
    h.press(rt::Key::Backspace);
    h.run();
    EXPECT_EQ(h.count("obj_TitleScreen"), 1);
    EXPECT_EQ(h.count("obj_LevelSelect"), 0);
    EXPECT_EQ(h.count("obj_Background"), 0);
    EXPECT_EQ(h.count("obj_Cir1"), 0);
    EXPECT_EQ(h.g().Player1Movement, 1);
}

// The backdrop's step runs on to its end after the back key has removed it: a resume in
// the same frame still restarts the music, after the new title screen's own restart.
TEST(Dispatcher, TheBackKeysStepRunsOnToTheResume) {
    GameHarness h;
    startBattle(h);
    h.press(rt::Key::Backspace);
    h.resume();
    h.run();
    const std::vector<std::string> calls = {"stop snd_Vornic", "stop snd_Credits", "stop snd_Music",
                                            "loop snd_Music",  "stop snd_Music",   "loop snd_Music"};
    EXPECT_EQ(soundCalls(h.log()), calls);
    EXPECT_EQ(h.count("obj_TitleScreen"), 1);
}

TEST(Dispatcher, EscapeEndsTheGameOnlyWhileALevelIsOnScreen) {
    GameHarness h;
    startMatch(h);
    h.press(rt::Key::Escape);
    h.run();
    EXPECT_FALSE(h.world().ended());
    h.run(100);
    h.press(rt::Key::Escape);
    h.run();
    EXPECT_TRUE(h.world().ended());
}

TEST(Dispatcher, ResumeRestartsTheMusicWhenItIsOn) {
    for (int music : {1, 2}) {
        GameHarness h;
        h.skipSplash();
        h.g().Music = music;
        startBattle(h);
        h.resume();
        h.run();
        const std::vector<std::string> calls = soundCalls(h.log());
        if (music == 1) EXPECT_EQ(calls, (std::vector<std::string>{"stop snd_Music", "loop snd_Music"}));
        else EXPECT_TRUE(calls.empty());
    }
}
