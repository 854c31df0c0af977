// The closing sequence after level 21 is won: the scroll, the title word, the pages, the
// closing sound, the last page and the release that returns to the title.
#include <gtest/gtest.h>

#include "flow/phase_clock.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

struct ClosingRun {
    GameHarness h;
    zeppik::PhaseClock* clock = nullptr;
    long invisibleAt = 0;  // the frame the mothership turned invisible
    std::vector<std::string> calls;

    // Wins level 21 and runs on to the frame its last blast turns the mothership invisible.
    void winLevel21(int sound = 1, int music = 1) {
        h.skipSplash();
        h.g().Sound = sound;
        h.g().Music = music;
        startBattle(h, {.level = 21});
        zeppik::Ship& m = *ship(h, Side::Cir, 1);
        m.destroyed = 1;  // as its killing hit leaves it
        clock = h.first<zeppik::PhaseClock>("obj_Timer");
        while (m.alpha != 0) run(1);
        invisibleAt = h.frame();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            h.run();
            for (const std::string& c : soundCalls(h.log())) calls.push_back(c);
        }
    }
    long step() const { return h.frame() - invisibleAt + 1; }  // steps of the sequence so far
};

struct Closing : ::testing::Test, ClosingRun {};

TEST_F(Closing, TheTimelineFromTheScrollToTheLastPage) {
    winLevel21();
    while (clock->victoryloc <= 720) run(1);
    EXPECT_EQ(step(), 784);  // step T
    EXPECT_EQ(clock->closing.zeppikfade, 0.005);
    const long T = h.frame();
    auto at = [&](long k) {
        while (h.frame() < T + k) run(1);
    };
    auto& pages = clock->closing.pages;
    at(99);
    EXPECT_EQ(pages.fadeout, 0);
    at(100);  // a fade-out with no page shown yet
    EXPECT_EQ(pages.fadeout, 1);
    EXPECT_EQ(pages.createdby, 0);
    calls.clear();
    at(150);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "play snd_Vornic"), 1);
    at(199);
    EXPECT_EQ(pages.createdby, 0);
    at(200);
    EXPECT_EQ(pages.createdby, 1);
    EXPECT_EQ(pages.fadein, 1);
    EXPECT_EQ(clock->closing.zeppikfade, 1.005);  // fully shown from T + 200 and still growing
    at(300);
    EXPECT_EQ(pages.creditsfade, 1);
    at(500);
    EXPECT_EQ(pages.fadeout, 1);
    at(700);
    EXPECT_EQ(pages.soundandmusic, 1);
    at(1000);
    EXPECT_EQ(pages.fadeout, 1);
    at(1200);
    EXPECT_EQ(pages.specialthanks, 1);
    at(1500);
    EXPECT_EQ(pages.fadeout, 1);
    at(1699);
    EXPECT_EQ(h.g().GameOver, 0);
    at(1700);
    EXPECT_EQ(pages.finalscore, 1);
    EXPECT_EQ(h.g().GameOver, 1);
    at(2500);  // it stays
    EXPECT_EQ(pages.finalscore, 1);
    EXPECT_EQ(pages.creditsfade, 1);
}

TEST_F(Closing, TheMenuMusicIsSilencedInEveryStepEvenAfterAResume) {
    winLevel21();
    for (int f = 0; f < 200; ++f) {
        if (f == 100) h.resume();  // the resume restarts it; the clock silences it in that frame
        calls.clear();
        run(1);
        const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                       [](const std::string& c) { return c.ends_with("snd_Music"); });
        ASSERT_NE(last, calls.rend()) << "frame " << f;
        EXPECT_EQ(*last, "stop snd_Music") << "frame " << f;
    }
}

TEST_F(Closing, WithSoundOffOnlyTheCreditsMusicAndWithMusicOffNothing) {
    for (const auto& [sound, music] : {std::pair{2, 1}, {2, 2}}) {
        ClosingRun t;
        t.winLevel21(sound, music);
        t.run(1200);
        int vornic = 0, credits = 0;
        for (const std::string& c : t.calls) {
            vornic += c == "play snd_Vornic";
            credits += c == "loop snd_Credits";
        }
        EXPECT_EQ(vornic, 0);
        EXPECT_EQ(credits > 0, music == 1);
    }
}

TEST_F(Closing, TheTriFleetPlanetAndMoonDriftDown) {
    winLevel21();
    const double triY = ship(h, Side::Tri, 3)->y, planetY = h.first("obj_Planet")->y, moonY = h.first("obj_Moon")->y;
    run(10);
    EXPECT_NEAR(ship(h, Side::Tri, 3)->y, triY + 10, 1e-9);
    EXPECT_NEAR(h.first("obj_Planet")->y, planetY + 1, 1e-9);
    EXPECT_NEAR(h.first("obj_Moon")->y, moonY + 0.5, 1e-9);
}

TEST_F(Closing, AReleaseOnlyAfterTheLastPageReturnsToTheTitle) {
    winLevel21();
    h.tap(0, 600, 400);
    run(2);
    EXPECT_EQ(h.count("obj_TitleScreen"), 0);  // before the last page: nothing
    while (h.g().GameOver == 0) run(1);
    h.hold(0, 600, 400);
    run(1);
    calls.clear();
    h.release(0);
    run(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop snd_Credits"), 1);
    EXPECT_EQ(h.count("obj_TitleScreen"), 0);
    run(1);  // the title in the next frame
    EXPECT_EQ(h.count("obj_TitleScreen"), 1);
    EXPECT_EQ(h.count("obj_LevelSelect"), 0);
    EXPECT_EQ(h.g().Credits, 0);
    EXPECT_EQ(h.g().GameOver, 0);
    for (int l = 1; l <= 21; ++l) EXPECT_EQ(h.g().Level[std::size_t(l)], 0);
}

}  // namespace
