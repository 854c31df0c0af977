// The limiter after the mix: quiet passes untouched, loud never passes the ceiling.
#include "runtime/synth/soft_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kRate = 44100.0f;
constexpr float kFull = 32768.0f;

// A sine at the given share of full scale (before the makeup), n frames, both sides alike.
std::vector<std::int16_t> sine(double level, std::size_t n, double hz = 220) {
    std::vector<std::int16_t> s(2 * n);
    for (std::size_t i = 0; i < n; ++i)
        s[2 * i] = s[2 * i + 1] = std::int16_t(std::lround(level * kFull * std::sin(2 * M_PI * hz * double(i) / kRate)));
    return s;
}

float peakOf(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
    return float(peak) / kFull;
}

TEST(SoftLimiter, BelowTheThresholdOnlyTheMakeupApplies) {
    synth::SoftLimiter limiter(2.0f, 0.5f, 0.9f, 0.1f, kRate);
    const auto in = sine(0.24, 4410);  // 0.48 after the makeup
    auto out = in;
    limiter.process(out.data(), 4410);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[i], 2 * in[i]) << i;
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(SoftLimiter, LoudnessNeverPassesTheCeiling) {
    // From just over the threshold to a sum far past full scale.
    for (const double level : {0.3, 0.45, 0.7, 1.0}) {
        SCOPED_TRACE(level);
        synth::SoftLimiter limiter(2.0f, 0.5f, 0.9f, 0.1f, kRate);
        auto s = sine(level, 8820);
        limiter.process(s.data(), 8820);
        EXPECT_LE(peakOf(s), 0.9f);
        EXPECT_GT(peakOf(s), 0.5f);  // turned down, not silenced
        EXPECT_LT(limiter.gain(), 1.0f);
    }
}

TEST(SoftLimiter, TheKneeIsSmoothAndBoundedByTheCeiling) {
    synth::SoftLimiter limiter(1.0f, 0.5f, 0.9f, 0.1f, kRate);
    EXPECT_EQ(limiter.curve(0.25f), 0.25f);
    EXPECT_EQ(limiter.curve(0.5f), 0.5f);
    // Just above the threshold it still rises one for one; far above, it nears the ceiling.
    EXPECT_NEAR((limiter.curve(0.51f) - limiter.curve(0.5f)) / 0.01f, 1.0f, 0.01f);
    EXPECT_NEAR(limiter.curve(0.9f), 0.5f + 0.4f * std::tanh(1.0f), 1e-6f);
    EXPECT_GT(limiter.curve(4.0f), 0.899f);
    EXPECT_LE(limiter.curve(100.0f), 0.9f);
    for (float x = 0.4f; x < 3.0f; x += 0.01f) ASSERT_GT(limiter.curve(x + 0.01f), limiter.curve(x)) << x;
}

TEST(SoftLimiter, TheGainComesBackOverTheReleaseTime) {
    synth::SoftLimiter limiter(2.0f, 0.5f, 0.9f, 0.1f, kRate);
    auto loud = sine(0.8, 4410);
    limiter.process(loud.data(), 4410);
    const float squeezed = limiter.gain();
    EXPECT_LT(squeezed, 0.6f);
    // One release time of quiet later, the gain has come back by about 63 % of the way;
    // five release times later all but 1 %.
    auto quiet = sine(0.1, 4410);
    limiter.process(quiet.data(), 4410);
    EXPECT_NEAR(limiter.gain(), 1.0f - (1.0f - squeezed) * std::exp(-1.0f), 0.01f);
    auto more = sine(0.1, 4 * 4410);
    limiter.process(more.data(), 4 * 4410);
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
