// Fades that start and stop a sound without a click.
#include "runtime/synth/fader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kRate = 44100.0f;
constexpr std::int16_t kLevel = 20000;

// n frames of a steady level on both sides, faded: the left side of each frame.
std::vector<int> faded(synth::Fader& fader, std::size_t n) {
    std::vector<std::int16_t> stereo(2 * n, kLevel);
    fader.process(stereo.data(), n);
    std::vector<int> left(n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        left[i] = stereo[2 * i];
    }
    return left;
}

int largestStep(const std::vector<int>& s) {
    int step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(Fader, FadesInFromSilenceWithoutAStep) {
    synth::Fader fader;
    fader.reset(true);
    fader.fadeTo(1.0f, 0.05f, kRate);  // 2205 frames
    const auto s = faded(fader, 3000);
    EXPECT_LE(s[0], 1);
    EXPECT_LT(s[100], kLevel / 100);   // the square of a slow start: 0.2 % at 100 frames
    EXPECT_NEAR(s[1102], kLevel / 4, 30);  // half-way along, a quarter of the level
    EXPECT_EQ(s[2205], kLevel);
    EXPECT_EQ(s[2999], kLevel);
    for (std::size_t i = 1; i < s.size(); ++i) ASSERT_GE(s[i], s[i - 1]) << i;
    EXPECT_LT(largestStep(s), 20);  // at most 2 * level / 2205 from one frame to the next
    EXPECT_FALSE(fader.silent());
}

TEST(Fader, FadesOutToExactSilenceAndSaysSo) {
    synth::Fader fader;
    fader.reset(false);
    EXPECT_EQ(faded(fader, 10)[9], kLevel);  // at full level it leaves the sound alone
    fader.fadeTo(0.0f, 0.4f, kRate);         // 17640 frames
    EXPECT_FALSE(fader.silent());
    const auto s = faded(fader, 17640 + 100);
    EXPECT_GT(s[0], kLevel - 5);
    EXPECT_NEAR(s[8820], kLevel / 4, 30);
    EXPECT_EQ(s[17640], 0);
    EXPECT_EQ(s.back(), 0);
    EXPECT_LT(largestStep(s), 5);
    EXPECT_TRUE(fader.silent());
}

TEST(Fader, AFadeTurnedRoundCarriesOnFromWhereItWas) {
    synth::Fader fader;
    fader.reset(true);
    fader.fadeTo(1.0f, 0.1f, kRate);
    const auto rising = faded(fader, 2205);  // half-way up
    fader.fadeTo(0.0f, 0.1f, kRate);
    const auto falling = faded(fader, 2205 + 10);
    EXPECT_NEAR(rising.back(), kLevel / 4, 30);
    EXPECT_LE(std::abs(falling.front() - rising.back()), 10);  // no jump at the turn
    EXPECT_EQ(falling.back(), 0);  // the same rate: as far down as it came up
    EXPECT_TRUE(fader.silent());
    fader.reset(false);  // a new start at full level
    EXPECT_FALSE(fader.silent());
    EXPECT_EQ(faded(fader, 1)[0], kLevel);
}

}  // namespace
