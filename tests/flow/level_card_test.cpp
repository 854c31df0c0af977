// The level catalogue: the card, the one-frame build and the formations.
#include <gtest/gtest.h>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
// Keeps each text as its words, an @ and its place cut to whole numbers, so one string comparison
// covers wording and position. Font, colour and alignment are dropped, and rectangles are only
// counted.
struct DrawLog : rt::Canvas {
    std::vector<std::string> texts;
    int rects = 0;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite&, int, double, double, double, double, double, rt::Color, double,
                rt::Blend) override {}
    void text(std::string_view, std::string_view t, double x, double y, rt::Color, double,
              rt::HAlign) override {
        texts.push_back(std::string(t) + "@" + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void rect(double, double, double, double, rt::Color, double) override { ++rects; }
};

// Runs one real frame with empty input and draws it into a fresh log. The world moves on by that
// frame, so a call made while the card shows counts towards its hundred.
DrawLog drawFrame(GameHarness& h) {
    DrawLog d;
    h.world().runFrame({}, &d);
    h.world().endFrame();
    return d;
}
}  // namespace

TEST(LevelCard, ShowsForOneHundredFramesThenBuildsTheLevelInOneFrame) {
    GameHarness h;
    startMatch(h, {.level = 7});
    // The number of the frame that the next draw runs, the card's first. With first at 10, runTo
    // stops after frame 108, the card's 99th, and the run after it is 109, the 100th.
    const long first = h.frame() + 1;
    DrawLog card = drawFrame(h);
    EXPECT_EQ(card.rects, 1);
    EXPECT_EQ(card.texts, std::vector<std::string>{"Level 7@530,300"});
    EXPECT_EQ(h.first("obj_LevelSelect")->alpha, 1);
    h.runTo(first + 98);
    EXPECT_FALSE(h.exists("obj_Background"));
    h.run();  // the card's 100th frame: the build
    EXPECT_TRUE(played(h.log(), zeppik::Snd::NextRound));
    EXPECT_EQ(h.first("obj_LevelSelect")->alpha, 0);
    for (const char* kind : {"obj_Background", "obj_Planet", "obj_Moon", "obj_Phazes", "obj_Timer"})
        EXPECT_EQ(h.count(kind), 1) << kind;
    for (Side side : {Side::Tri, Side::Cir})
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(h.world().count(zeppik::Ship::kindOf(side, slot)), 1);
            EXPECT_EQ(h.world().count(zeppik::familyKind(zeppik::Family::PressArea, side, slot)), 1);
        }
    // This draws one more frame after the build. The phase clock may still write its count, so one
    // text is allowed; the card's own text on top of it would make two.
    EXPECT_TRUE(drawFrame(h).texts.size() <= 1);  // no card once the backdrop stands
}

TEST(LevelCard, MothershipCardStartsFurtherLeft) {
    GameHarness h;
    startMatch(h, {.level = 21});
    EXPECT_EQ(drawFrame(h).texts, std::vector<std::string>{"Mothership@500,300"});
}

TEST(LevelCard, SilentBuildWhenSoundIsOff) {
    GameHarness h;
    h.skipSplash();
    h.g().Sound = 2;
    startBattle(h);
    // The log covers the build frame, which plays the round sound when sound is on. The backdrop
    // check below shows that the build did happen, so the silence does not come from a missing
    // level.
    EXPECT_TRUE(h.log().sounds.empty());
    EXPECT_TRUE(h.exists("obj_Background"));
}

TEST(LevelCard, FleetsStandAtTheirFormationPosts) {
    struct Case {
        int level;
        Side side;
        int slot;
        double x, y;
    };
    // The origin for slot 3 of level 21 is an expected post like the others, not an unfilled row.
    const Case cases[] = {
        {1, Side::Tri, 1, 50, 150},    {1, Side::Cir, 5, 1150, 550}, {2, Side::Tri, 3, 600, 680},
        {3, Side::Cir, 1, 400, 40},    {6, Side::Tri, 5, 800, 670},  {6, Side::Cir, 2, 500, 50},
        {7, Side::Tri, 1, 400, 630},   {18, Side::Cir, 4, 700, 70},  {8, Side::Tri, 2, 200, 250},
        {8, Side::Cir, 3, 1080, 350},  {21, Side::Tri, 4, 50, 450},  {21, Side::Cir, 1, 1000, 350},
        {21, Side::Cir, 3, 0, 0},      {20, Side::Cir, 3, 1150, 350},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h, {.level = c.level});
        const zeppik::Ship* s = ship(h, c.side, c.slot);
        EXPECT_EQ(s->x, c.x) << "level " << c.level << " slot " << c.slot;
        EXPECT_EQ(s->y, c.y) << "level " << c.level << " slot " << c.slot;
    }
}

TEST(LevelCard, ThePlanetStandsAtItsLevelsPoint) {
    // Levels 15 and 21 put it below the field.
    const std::pair<double, double> points[] = {
        {600, 360}, {900, 550}, {640, 650}, {600, 350}, {640, 360}, {900, 650}, {600, 350},
        {900, 650}, {600, 500}, {900, 650}, {900, 650}, {900, 650}, {640, 360}, {640, 360},
        {300, 800}, {900, 650}, {900, 650}, {900, 650}, {900, 650}, {900, 650}, {600, 1200},
    };
    // Levels count from 1 and the table from 0: level 15 reads points[14], which is (300, 800).
    for (int level = 1; level <= 21; ++level) {
        GameHarness h;
        buildNow(h, level);
        EXPECT_EQ(h.count("obj_Planet"), 1) << level;
        EXPECT_EQ(h.first("obj_Planet")->x, points[level - 1].first) << level;
        EXPECT_EQ(h.first("obj_Planet")->y, points[level - 1].second) << level;
    }
}

TEST(LevelCard, PlanetAndMoonByLevel) {
    struct Case {
        int level;
        double planetScale, moonX, moonY, moonScale;
    };
    // The moon's distance from its planet depends on the level: in level 3 it is 90 right and 90
    // up from (640, 650), in level 11 it is 250 each way from (900, 650). In level 21 the two
    // scales differ, 2 for the planet and 1 for the moon.
    const Case cases[] = {
        {1, 0.2, 650, 310, 0.2},     {3, 0.3, 640 + 90, 650 - 90, 0.3}, {11, 1.1, 1150, 400, 1.1},
        {12, 1.2, 1000, 550, 1.2},   {20, 2, 1000, 550, 2},             {21, 2, 900, 500, 1},
    };
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h, {.level = c.level});
        const rt::Instance* planet = h.first("obj_Planet");
        const rt::Instance* moon = h.first("obj_Moon");
        EXPECT_NEAR(planet->xscale, c.planetScale, 1e-12) << c.level;
        EXPECT_EQ(moon->x, c.moonX) << c.level;
        EXPECT_EQ(moon->y, c.moonY) << c.level;
        EXPECT_NEAR(moon->xscale, c.moonScale, 1e-12) << c.level;
        // No frame runs before the next check, so the moon has to go within the planet's own
        // destroy call.
        h.first("obj_Planet")->destroy();  // the planet takes its moon along
        EXPECT_FALSE(h.exists("obj_Moon"));
    }
}
