// The runtime's animation frame: advanced by the speed in every frame's motion, counted exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/headless/json.h"
#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {

Probe& animated(TestWorld& t, int frames, double start, double speed) {
    rt::Sprite s = testing_support::boxSprite("spr_Strip" + std::to_string(frames), 4, 4);
    s.frames = frames;
    Probe& p = t.make("obj_Spinner");
    p.sprite = &t.sprites.add(std::move(s));
    p.image = start;
    p.imageSpeed = speed;
    return p;
}

// A count of tenths written as a person writes it: 6 is "0.6", 10 is "1", 78 is "7.8".
std::string tenths(int n) {
    const std::string whole = std::to_string(n / 10);
    return n % 10 ? whole + "." + std::to_string(n % 10) : whole;
}

std::string traced(double v) {
    std::string out;
    rt::headless::appendNumber(out, v);
    return out;
}

}  // namespace

TEST(Animation, AtAFifthOfAFrameEveryFrameShowsForFiveStepsRoundAndRound) {
    TestWorld t;
    Probe& p = animated(t, 8, 0, 0.2);
    // The frame shown at each of 2000 values (the start and 1999 steps): 400 frames, 50 turns.
    std::vector<int> shown{p.frame()};
    for (int k = 1; k < 2000; ++k) {
        t.frame();
        const int fifths = k % 40;  // eight frames of five fifths each make a turn
        ASSERT_EQ(p.image, fifths / 5.0) << "step " << k;
        ASSERT_EQ(traced(p.image), tenths(2 * fifths)) << "step " << k;
        shown.push_back(p.frame());
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], int(i / 5) % 8) << "value " << i << ": each frame five times, 0 to 7, then 0 again";
}

TEST(Animation, ExactValuesAtTheFirstStepsAndAtTheWrap) {
    TestWorld t;
    Probe& p = animated(t, 8, 0, 0.2);
    const std::pair<int, double> at[] = {{1, 0.2}, {3, 0.6}, {5, 1}, {7, 1.4}, {10, 2}, {39, 7.8}, {40, 0}, {43, 0.6}};
    int steps = 0;
    for (auto [k, image] : at) {
        t.frames(k - steps);
        steps = k;
        EXPECT_EQ(p.image, image) << "after " << k << " steps";
    }
}

// Each case is counted in units of 1/unit of a frame: it starts at `from` units and moves by
// `by` units a step, turning over at frames * unit.
TEST(Animation, CountsExactlyFromAnyStartAtAnySmallFraction) {
    struct Case {
        const char* what;
        int frames;
        double start, speed;
        int unit, from, by;
    };
    const Case cases[] = {
        {"a whole start, as ships and pilot buttons take", 8, 3, 0.2, 5, 15, 1},
        {"the last frame turns over to the first", 8, 7, 0.2, 5, 35, 1},
        {"a start at the frame count is the first frame", 8, 8, 0.2, 5, 40, 1},
        {"backwards", 8, 0, -0.2, 5, 0, -1},
        {"a quarter from a half on three frames", 3, 0.5, 0.25, 4, 2, 1},
        {"a tenth from a fifth-frame start", 8, 0.4, 0.1, 10, 4, 1},
        {"a third", 8, 0, 1.0 / 3, 3, 0, 1},
        {"more than a frame a step", 4, 3, 1.5, 2, 6, 3},
        {"no speed: a frame set once stays", 8, 3, 0, 1, 3, 0},
    };
    for (const Case& c : cases) {
        TestWorld t;
        Probe& p = animated(t, c.frames, c.start, c.speed);
        const int cycle = c.frames * c.unit;
        for (int k = 1; k <= 600; ++k) {
            t.frame();
            const int units = ((c.from + k * c.by) % cycle + cycle) % cycle;
            ASSERT_EQ(p.image, double(units) / c.unit) << c.what << ", step " << k;
            ASSERT_EQ(p.frame(), units / c.unit) << c.what << ", step " << k;
        }
    }
}

TEST(Animation, AWrittenFrameOrSpeedIsCountedOnFromExactly) {
    TestWorld t;
    Probe& p = animated(t, 8, 0, 0.2);
    t.frames(7);
    ASSERT_EQ(p.image, 1.4);
    p.image = 5;  // game code sets the frame
    for (int k = 1; k <= 200; ++k) {
        t.frame();
        ASSERT_EQ(p.image, ((25 + k) % 40) / 5.0) << "step " << k << " after setting frame 5";
    }
    p.image = 2.5;  // half a frame: now counted in tenths
    for (int k = 1; k <= 200; ++k) {
        t.frame();
        ASSERT_EQ(p.image, ((25 + 2 * k) % 80) / 10.0) << "step " << k << " after setting 2.5";
    }
    p.imageSpeed = 0.5;  // from 2.5 + 40 steps of 0.2 = 2.5
    for (int k = 1; k <= 200; ++k) {
        t.frame();
        ASSERT_EQ(p.image, ((5 + k) % 16) / 2.0) << "step " << k << " at half a frame a step";
    }
}

TEST(Animation, ASpeedThatIsNoSmallFractionStillAdvancesAndWraps) {
    TestWorld t;
    const double speed = 1 / 3.14159265358979;
    Probe& p = animated(t, 8, 0, speed);
    for (int k = 1; k <= 1000; ++k) {
        t.frame();
        const double expected = std::fmod(k * speed, 8.0);
        ASSERT_GE(p.image, 0) << "step " << k;
        ASSERT_LT(p.image, 8) << "step " << k;
        // Across a turn the two may sit on either side of 8.
        const double apart = std::fabs(p.image - expected);
        ASSERT_LT(std::min(apart, 8 - apart), 1e-9) << "step " << k;
    }
}
