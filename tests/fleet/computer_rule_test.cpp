// Where the computer sends its ships: the default spread and each level's rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fleet/computer_rule.h"

using zeppik::AIMovementCir;

namespace {
// The targeting function is called directly with a seeded generator, without a match around it.
// Each case gives a level, a slot and a start position, together with the box its targets must
// fill; sampling checks both that no target leaves the box and that the targets come close to all
// four edges. A second test compares generator states to find out how many numbers a call uses up.
struct Range {
    double lo, hi;
};
struct Case {
    const char* what;
    int level, slot;
    double sx, sy;
    Range x, y;
};

// Many draws from one rule: every one inside the bounds, and together they reach close to
// both ends, so a bound that is too tight or too loose shows.
void expectSpread(const Case& c) {
    // The fixed seed gives every case the same sequence, so a failure repeats.
    rt::Random r(99);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int i = 0; i < 4000; ++i) {
        const auto t = AIMovementCir(c.slot, c.sx, c.sy, c.level, r);
        xmin = std::min(xmin, t.x);
        xmax = std::max(xmax, t.x);
        ymin = std::min(ymin, t.y);
        ymax = std::max(ymax, t.y);
    }
    // For the range 900 to 950 the lowest draw must fall within 900..903 and the highest within
    // 947..950. The widest ranges span 500, so 4000 even draws put about eight in each unit.
    const double slack = 3;
    EXPECT_GE(xmin, c.x.lo) << c.what;
    EXPECT_LE(xmax, c.x.hi) << c.what;
    EXPECT_LE(xmin, c.x.lo + slack) << c.what;
    EXPECT_GE(xmax, c.x.hi - slack) << c.what;
    EXPECT_GE(ymin, c.y.lo) << c.what;
    EXPECT_LE(ymax, c.y.hi) << c.what;
    EXPECT_LE(ymin, c.y.lo + slack) << c.what;
    EXPECT_GE(ymax, c.y.hi - slack) << c.what;
}
}  // namespace

TEST(ComputerRule, DefaultAndLevelRulesKeepTheirBounds) {
    const Case cases[] = {
        {"no rule: ship 5 keeps 100..1180", 7, 5, 1150, 350, {900, 1180}, {100, 600}},
        {"no rule: ship 5 on the left", 9, 5, 150, 350, {100, 400}, {100, 600}},
        {"no rule: ship 1 keeps x 20 and up", 13, 1, 100, 600, {20, 350}, {350, 700}},
        {"no rule: ships 2 to 4 range 0..1200", 20, 3, 100, 100, {0, 350}, {0, 350}},
        {"level 1 right of 400 falls back", 1, 3, 1150, 350, {900, 950}, {150, 550}},
        {"level 1 at exactly 400 roams", 1, 2, 400, 350, {200, 600}, {150, 550}},
        {"level 19 ship 5 may pass 1180", 19, 5, 300, 690, {100, 500}, {490, 700}},
        {"level 11 keeps y 20 and up", 11, 1, 300, 60, {100, 500}, {20, 260}},
        {"level 12 leans down", 12, 4, 1150, 300, {900, 950}, {200, 550}},
        {"levels 2 and 6 at y 50 go up", 2, 3, 600, 50, {350, 850}, {5, 40}},
        {"level 6 near the top", 6, 1, 600, 20, {350, 850}, {5, 40}},
        {"level 3 at y 40 keeps the default y", 3, 2, 500, 40, {300, 700}, {0, 290}},
        {"level 3 at y 39 draws its own", 3, 2, 500, 39, {300, 700}, {0, 239}},
        {"level 4 at exactly 900 goes right", 4, 1, 900, 150, {910, 1150}, {0, 400}},
        {"level 4 at 901", 4, 1, 901, 150, {651, 1101}, {0, 400}},
        {"level 5 is the default spread, bounds 0..1200", 5, 5, 1150, 350, {900, 1200}, {100, 600}},
        {"level 8 around the middle", 8, 2, 1080, 650, {830, 880}, {160, 560}},
        {"level 8 left of 400", 8, 2, 200, 50, {0, 450}, {160, 560}},
        {"level 10 around the middle", 10, 3, 1150, 50, {900, 950}, {260, 610}},
        {"levels 14 and 17 no more than 50 px back", 14, 3, 600, 70, {550, 850}, {0, 320}},
        {"level 17", 17, 5, 1100, 400, {1050, 1200}, {150, 650}},
        {"level 15 at y 450", 15, 1, 600, 450, {350, 650}, {400, 700}},
        {"level 15 at y 550", 15, 1, 600, 550, {350, 650}, {300, 700}},
        {"level 15 at y 300", 15, 1, 600, 300, {350, 850}, {250, 550}},
    };
    for (const Case& c : cases) expectSpread(c);
}

// Levels 2 and 6: a ship at y 20 draws its target y from 20 + U(-70, 20) held to 0..40, one at
// y 50 from 50 - U(10, 100); in both, 55 of the 90 px of the draw end below 5 and become
// exactly 10, and the other 35 stay as drawn, spread over 5..40, the 5..10 stretch included.
TEST(ComputerRule, LevelsTwoAndSixTurnATargetYBelow5IntoExactly10) {
    for (int level : {2, 6})
        for (double sy : {20.0, 50.0}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", a ship at y " + std::to_string(int(sy)));
            rt::Random r(7);
            const int draws = 9000;
            int tens = 0, below10 = 0, outside = 0;
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < draws; ++i) {
                const double y = AIMovementCir(3, 600, sy, level, r).y;
                if (y == 10) {
                    ++tens;
                    continue;
                }
                outside += y < 5 || y > 40;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
                below10 += y < 10;
            }
            EXPECT_EQ(outside, 0) << "target ys outside 5..40: a draw below 5 kept, not made 10";
            EXPECT_NEAR(double(tens) / draws, 55.0 / 90, 0.02) << "the draws below 5, made 10";
            EXPECT_NEAR(double(below10) / draws, 5.0 / 90, 0.01) << "the draws from 5 to 10, kept";
            EXPECT_LE(lo, 5.1);
            EXPECT_GE(hi, 39.9);
        }
}

TEST(ComputerRule, DrawsAreMadeOnlyByTheBranchesTaken) {
    // Level 3 at y 40 draws x twice (default and rule) and y once; at y 39 y is drawn twice.
    rt::Random a(5), b(5);
    // The returned targets are ignored: only the generator's state afterwards matters. Three draws
    // here against four in the next call leave the two out of step.
    AIMovementCir(2, 500, 40, 3, a);
    AIMovementCir(2, 500, 39, 3, b);
    EXPECT_NE(a.next(), b.next());
    rt::Random c(5), d(5);
    AIMovementCir(2, 500, 40, 3, c);
    for (int i = 0; i < 3; ++i) d.next();
    // Equal next values show that the call used exactly as many numbers as the three taken by
    // hand.
    EXPECT_EQ(c.next(), d.next());
}
