// The phase dial is drawn over the fight: over the lasers and meteors that cross it before an
// outcome, and at the depth -1000, in front of every other object, from an outcome on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/combat/laser.h"
#include "tests/support/match.h"

namespace {

using testing_support::GameHarness;

// The names of the sprites and texts drawn in one frame, in drawing order.
struct Order : rt::Canvas {
    std::vector<std::string> drawn;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite& s, int, double, double, double, double, double, rt::Color, double,
                rt::Blend) override {
        drawn.push_back(s.name);
    }
    void text(std::string_view, std::string_view t, double, double, rt::Color, double, rt::HAlign) override {
        drawn.push_back(std::string(t));
    }
    void rect(double, double, double, double, rt::Color, double) override {}
};

bool laserOrMeteor(const rt::Instance& i) {
    const std::string& n = i.kindName();
    return n.ends_with("Lazer") || n == "obj_Meteor1" || n == "obj_Meteor2";
}

int lasers(GameHarness& h) {
    int n = 0;
    for (int k = 0; k < zeppik::kLaserKinds; ++k) n += h.world().count(zeppik::Laser::kindOf(zeppik::LaserKind(k)));
    return n;
}

// Level 11 lays its giant meteor under the dial, level 18 its 66 small meteors; the computer's
// lasers fly in the attack phase, which begins 540 frames after the build.
TEST(DialDepth, TheDialIsDrawnOverLasersAndMeteorsBeforeAnOutcomeAndAtMinus1000After) {
    for (int level : {11, 18}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness h;
        testing_support::startBattle(h, {.level = level});
        for (int f = 0; f < 1100 && lasers(h) == 0; ++f) h.run();
        ASSERT_GT(lasers(h), 0) << "no laser flew";
        const rt::Instance* clock = h.first("obj_Timer");
        ASSERT_TRUE(clock);
        int crossing = 0;
        for (const rt::Instance* i : h.world().instances())
            if (laserOrMeteor(*i)) {
                ++crossing;
                EXPECT_LT(clock->depth, i->depth) << i->kindName();
            }
        EXPECT_GT(crossing, lasers(h));  // meteors too
        // Drawn, the dial comes after every laser and meteor.
        Order order;
        h.world().runFrame({}, &order);
        h.world().endFrame();
        const auto dial = std::find(order.drawn.begin(), order.drawn.end(), "spr_Timer");
        ASSERT_NE(dial, order.drawn.end());
        for (auto it = dial; it != order.drawn.end(); ++it)
            EXPECT_FALSE(it->ends_with("Lazer") || it->starts_with("spr_Asteroid")) << *it << " over the dial";

        testing_support::destroyFleet(h, zeppik::Side::Cir);
        Order won;
        h.world().runFrame({}, &won);  // the judge sets the outcome; lasers end in their next step
        h.world().endFrame();
        ASSERT_EQ(h.g().victory, 1);
        EXPECT_EQ(clock->depth, -1000);
        for (const rt::Instance* i : h.world().instances())
            if (laserOrMeteor(*i)) {
                EXPECT_LT(clock->depth, i->depth) << i->kindName();
            }
        const auto text = std::find(won.drawn.begin(), won.drawn.end(), "Victory");
        ASSERT_NE(text, won.drawn.end());
        for (auto it = text; it != won.drawn.end(); ++it)
            EXPECT_FALSE(it->ends_with("Lazer") || it->starts_with("spr_Asteroid")) << *it << " over the outcome";
    }
}

}  // namespace
