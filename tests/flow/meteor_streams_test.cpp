// The level catalogue's two meteor streams: their waves, their re-arming, and how they run on
// through outcomes and into the next level's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/combat/meteor.h"
#include "flow/level_select.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

std::vector<const rt::Instance*> newSince(GameHarness& h, int lastId, const char* kind) {
    std::vector<const rt::Instance*> out;
    h.world().each(zeppik::objectKind(kind), [&](rt::Instance& i) {
        if (i.id() > lastId) out.push_back(&i);
    });
    return out;
}

int lastId(GameHarness& h) {
    int id = 0;
    for (const rt::Instance* i : h.world().instances()) id = std::max(id, i->id());
    return id;
}

struct WaveCase {
    int level;
    int alarm;
    int large, small, background;
    double lo, hi;  // re-armed to U(lo, hi)
};

// The rules' waves.
const WaveCase kWaves[] = {
    {2, 11, 1, 0, 2, 50, 200},   {4, 11, 0, 0, 1, 800, 1500}, {6, 11, 1, 0, 4, 100, 200},
    {7, 11, 0, 0, 1, 1000, 2000}, {10, 11, 0, 0, 2, 50, 200}, {15, 11, 0, 0, 2, 50, 200},
    {20, 11, 0, 0, 4, 100, 300}, {4, 0, 1, 0, 0, 400, 700},   {7, 0, 1, 0, 0, 50, 200},
    {8, 0, 4, 0, 0, 100, 300},   {10, 0, 1, 1, 0, 10, 300},   {12, 0, 2, 0, 0, 200, 2000},
    {15, 0, 1, 0, 0, 500, 2000},
};

TEST(MeteorStreams, EachWaveMakesItsObjectsAndReArmsWithinItsRange) {
    for (const WaveCase& c : kWaves) {
        GameHarness h;
        zeppik::LevelSelect& catalogue = buildNow(h, c.level);
        double least = 1e9, most = 0;
        for (int wave = 0; wave < 200; ++wave) {
            const int before = lastId(h);
            catalogue.onAlarm(c.alarm);
            if (wave == 0) {
                EXPECT_EQ(newSince(h, before, "obj_Meteor1").size(), std::size_t(c.large)) << c.level << "/" << c.alarm;
                EXPECT_EQ(newSince(h, before, "obj_Meteor2").size(), std::size_t(c.small)) << c.level << "/" << c.alarm;
                EXPECT_EQ(newSince(h, before, "obj_BackgroundMeteor").size(), std::size_t(c.background))
                    << c.level << "/" << c.alarm;
            }
            const int rearm = catalogue.alarm(c.alarm);
            least = std::min(least, double(rearm));
            most = std::max(most, double(rearm));
        }
        EXPECT_GE(least, std::round(c.lo)) << c.level << "/" << c.alarm;
        EXPECT_LE(most, std::round(c.hi)) << c.level << "/" << c.alarm;
        EXPECT_LE(least, c.lo + 0.05 * (c.hi - c.lo)) << c.level << "/" << c.alarm;
        EXPECT_GE(most, c.hi - 0.05 * (c.hi - c.lo)) << c.level << "/" << c.alarm;
    }
}

TEST(MeteorStreams, WavesEnterWhereTheRulesSay) {
    {
        GameHarness h;
        zeppik::LevelSelect& c = buildNow(h, 8);
        const int before = lastId(h);
        c.onAlarm(0);  // one from each edge, every wave
        const auto m = newSince(h, before, "obj_Meteor1");
        ASSERT_EQ(m.size(), 4u);
        EXPECT_EQ(m[0]->x, -100);
        EXPECT_EQ(m[1]->x, 1300);
        EXPECT_EQ(m[2]->y, -100);
        EXPECT_EQ(m[3]->y, 750);
        // They drift inward: right from the left edge, up from below.
        EXPECT_EQ(static_cast<const zeppik::Meteor*>(m[0])->xspeed, 0.2);
        EXPECT_EQ(static_cast<const zeppik::Meteor*>(m[1])->xspeed, -0.2);
        EXPECT_EQ(static_cast<const zeppik::Meteor*>(m[2])->yspeed, 0.2);
        EXPECT_EQ(static_cast<const zeppik::Meteor*>(m[3])->yspeed, -0.2);
    }
    {
        GameHarness h;
        zeppik::LevelSelect& c = buildNow(h, 20);
        const int before = lastId(h);
        c.onAlarm(11);
        const auto b = newSince(h, before, "obj_BackgroundMeteor");
        ASSERT_EQ(b.size(), 4u);
        EXPECT_EQ(b[0]->x, -100);
        EXPECT_EQ(b[1]->x, 1300);
        EXPECT_EQ(b[2]->y, -100);
        EXPECT_EQ(b[3]->y, 800);
    }
    {
        GameHarness h;
        zeppik::LevelSelect& c = buildNow(h, 6);  // the large one moves itself to a side edge
        for (int wave = 0; wave < 20; ++wave) {
            const int before = lastId(h);
            c.onAlarm(11);
            const auto m = newSince(h, before, "obj_Meteor1");
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0]->x == -50 || m[0]->x == 1290);
            EXPECT_GE(m[0]->y, 200);
            EXPECT_LE(m[0]->y, 520);
        }
    }
}

TEST(MeteorStreams, FirstWavesComeInTheFrameAfterTheBuild) {
    GameHarness h;
    startBattle(h, {.level = 10});  // both streams
    EXPECT_EQ(h.count("obj_Meteor1"), 0);
    h.run();
    EXPECT_EQ(h.count("obj_Meteor1"), 1);
    EXPECT_EQ(h.count("obj_Meteor2"), 1);
    EXPECT_EQ(h.count("obj_BackgroundMeteor"), 28 + 2);
}

// Win a campaign level and run to the dispatcher's reset, which sets the next level's flag.
void winAndRunToTheReset(GameHarness& h) {
    destroyFleet(h, Side::Cir);
    h.run(203);
    ASSERT_FALSE(h.exists("obj_Background"));
}

TEST(MeteorStreams, APendingTimerRunsTheNextLevelsBranchDuringItsCard) {
    {  // 6 to 7: the alarm-11 wave of level 7, one background meteor at the left edge
        GameHarness h;
        startBattle(h, {.level = 6});
        winAndRunToTheReset(h);
        ASSERT_EQ(h.g().Level[7], 1);
        auto* catalogue = h.first<zeppik::LevelSelect>("obj_LevelSelect");
        const int pending = catalogue->alarm(11);
        ASSERT_GT(pending, 0);
        ASSERT_LT(pending, 200);
        h.run(pending);
        EXPECT_EQ(h.count("obj_BackgroundMeteor"), 1);
        EXPECT_NEAR(h.first("obj_BackgroundMeteor")->x, -100 + 0.1, 1e-9);  // it has slid once
        EXPECT_GE(catalogue->alarm(11), 1000);
        EXPECT_LE(catalogue->alarm(11), 2000);
        EXPECT_EQ(catalogue->alarm(0), -1);
    }
    {  // 7 to 8: the alarm-0 waves of level 8 come during the card and stay into the level
        GameHarness h;
        startBattle(h, {.level = 7});
        winAndRunToTheReset(h);
        ASSERT_EQ(h.g().Level[8], 1);
        auto* catalogue = h.first<zeppik::LevelSelect>("obj_LevelSelect");
        h.run(199);  // to the frame before the build
        ASSERT_FALSE(h.exists("obj_Background"));
        const int made = h.count("obj_Meteor1");
        EXPECT_TRUE(made == 4 || made == 8) << made;
        EXPECT_EQ(h.count("obj_BackgroundMeteor"), 0);
        h.run();  // the build keeps them
        ASSERT_TRUE(h.exists("obj_Background"));
        EXPECT_EQ(h.count("obj_Meteor1"), made);
        // Level 7's alarm-11 timer, still pending, finds no branch in level 8 and stops.
        const int background = h.count("obj_BackgroundMeteor");
        const int pending = catalogue->alarm(11);
        ASSERT_GT(pending, 0);
        h.run(pending);
        EXPECT_EQ(catalogue->alarm(11), -1);
        EXPECT_EQ(h.count("obj_BackgroundMeteor"), background);
    }
}

TEST(MeteorStreams, AnOutcomeDoesNotStopTheStreamAndItsMeteorsStandStill) {
    GameHarness h;
    startBattle(h, {.level = 2});
    h.run(5);
    destroyFleet(h, Side::Cir);
    h.run(2);
    ASSERT_EQ(h.g().victory, 1);
    auto* catalogue = h.first<zeppik::LevelSelect>("obj_LevelSelect");
    h.run(catalogue->alarm(11));  // the next wave, during the outcome wait
    const rt::Instance* newest = nullptr;
    h.world().each(zeppik::objectKind("obj_Meteor1"), [&](rt::Instance& m) { newest = &m; });
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->x, 1240);  // frozen where the wave put it
    EXPECT_GT(catalogue->alarm(11), 0);  // and it goes on
    while (h.exists("obj_Background")) h.run();
    EXPECT_EQ(h.count("obj_Meteor1"), 0);  // the match reset removed what the waves made
}

}  // namespace
