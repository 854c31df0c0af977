// What a recipe's keys do to the rendered sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/synth/synth.h"
#include "tests/synth/signal_checks.h"

namespace {

using synth_test::peakOf;
using synth_test::rms;
using synth_test::zeroCrossings;

constexpr std::size_t kRate = synth::kSampleRate;

std::vector<float> render(const std::string& recipe) { return synth::renderEffect(recipe, "test.sfx"); }

// Zero crossings in a window of `seconds` starting at `at`.
int crossingsAt(const std::vector<float>& s, double at, double seconds) {
    const auto from = static_cast<std::size_t>(at * kRate);
    return zeroCrossings(s, from, from + static_cast<std::size_t>(seconds * kRate));
}

TEST(EffectRender, LengthIsTheSumOfTheEnvelopeTimes) {
    struct Case {
        const char* recipe;
        double seconds;
    };
    const Case cases[] = {
        {"attack 0.01\nsustain 0.05\ndecay 0.1", 0.16},
        {"attack 0\nsustain 0\ndecay 0.3", 0.3},
        {"attack 0.25\nsustain 0\ndecay 0", 0.25},
        // Chained notes follow each other; a layer starts with the voice before it.
        {"sustain 0.1\ndecay 0.1\nthen\nsustain 0.3", 0.6},
        {"sustain 0.1\ndecay 0.1\nwith\nsustain 0.3", 0.4},
        {"sustain 0.1\ndecay 0.1\nwith\ndelay 0.2", 0.4},
        {"sustain 0.1\ndecay 0.1\nthen\ndelay 0.05\nthen", 0.65},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render(c.recipe).size(), static_cast<std::size_t>(std::lround(c.seconds * kRate))) << c.recipe;
    }
}

TEST(EffectRender, PeakIsHalfScaleTimesTheLoudestVolume) {
    struct Case {
        const char* recipe;
        float peak;
    };
    const Case cases[] = {
        {"wave square\nsustain 0.1", 0.5f},
        {"wave noise\nvolume 0.5", 0.25f},
        {"wave saw\nresonance 1\nlowpass 800\npunch 1", 0.5f},
        {"wave sine\nvolume 0.8\nwith\nwave noise\nvolume 0.4", 0.4f},
    };
    for (const Case& c : cases) EXPECT_NEAR(peakOf(render(c.recipe)), c.peak, 1e-5) << c.recipe;
    const auto silent = render("volume 0");
    EXPECT_EQ(peakOf(silent), 0.0f);
}

TEST(EffectRender, SameRecipeSameSamples) {
    const std::string recipe = "wave noise\nfreq 800\nslide -2\nlowpass 3000\nlowpass_sweep -1\nwith\nfreq 200";
    EXPECT_EQ(render(recipe), render(recipe));
}

TEST(EffectRender, FreqSetsThePitch) {
    // A sine at A4 crosses zero twice per cycle: 880 times a second.
    for (const char* freq : {"440", "A4"}) {
        const auto s = render(std::string("wave sine\nsustain 1\ndecay 0\nfreq ") + freq);
        EXPECT_NEAR(crossingsAt(s, 0.0, 1.0), 880, 4) << freq;
    }
    const auto low = render("wave sine\nsustain 1\ndecay 0\nfreq A3");
    EXPECT_NEAR(crossingsAt(low, 0.0, 1.0), 440, 4);
}

TEST(EffectRender, SlideMovesThePitchByOctavesPerSecond) {
    const auto rising = render("wave sine\nfreq 300\nslide 2\nsustain 1\ndecay 0");
    // The windows' middles lie 0.75 s apart: the pitch is 2^1.5 times higher.
    EXPECT_NEAR(crossingsAt(rising, 0.75, 0.1) / double(crossingsAt(rising, 0.0, 0.1)), std::pow(2.0, 1.5), 0.2);
    const auto falling = render("wave sine\nfreq 2000\nslide -2\nsustain 1\ndecay 0");
    EXPECT_LT(crossingsAt(falling, 0.8, 0.1) * 3, crossingsAt(falling, 0.0, 0.1));
    // Acceleration bends a flat start upward.
    const auto bending = render("wave sine\nfreq 300\nslide_accel 4\nsustain 1\ndecay 0");
    EXPECT_NEAR(crossingsAt(bending, 0.0, 0.1), 60, 4);
    EXPECT_GT(crossingsAt(bending, 0.9, 0.1), 2.5 * 60);
}

TEST(EffectRender, ArpJumpsThePitchAtItsTime) {
    const auto s = render("wave sine\nfreq 400\narp 12\narp_at 0.25\nsustain 0.5\ndecay 0");
    EXPECT_NEAR(crossingsAt(s, 0.1, 0.1), 80, 3);
    EXPECT_NEAR(crossingsAt(s, 0.35, 0.1), 160, 3);
}

TEST(EffectRender, VibratoWobblesThePitch) {
    const auto s = render("wave sine\nfreq 1000\nvibrato_depth 2\nvibrato_rate 5\nsustain 1\ndecay 0");
    // At 5 Hz the pitch is highest around 0.05 s and lowest around 0.15 s (2 semitones each way).
    const int high = crossingsAt(s, 0.03, 0.04), low = crossingsAt(s, 0.13, 0.04);
    EXPECT_GT(high, low * 1.2);
}

TEST(EffectRender, DutySetsTheShareOfTheCycleAbove) {
    auto highShare = [](const std::vector<float>& s, double at, double seconds) {
        const auto from = static_cast<std::size_t>(at * kRate), to = from + static_cast<std::size_t>(seconds * kRate);
        int high = 0;
        for (std::size_t i = from; i < to; ++i) high += s[i] > 0;
        return high / double(to - from);
    };
    const auto quarter = render("wave square\nfreq 200\nduty 0.25\nsustain 0.5\ndecay 0");
    EXPECT_NEAR(highShare(quarter, 0.1, 0.2), 0.25, 0.03);
    const auto swept = render("wave square\nfreq 200\nduty 0.2\nduty_sweep 1\nsustain 0.5\ndecay 0");
    EXPECT_NEAR(highShare(swept, 0.0, 0.05), 0.22, 0.04);
    EXPECT_NEAR(highShare(swept, 0.45, 0.05), 0.67, 0.04);
}

TEST(EffectRender, FiltersTakeAwayTheirSideOfTheSpectrum) {
    const auto bright = render("wave noise\nfreq 10000\nsustain 0.5\ndecay 0");
    const auto dull = render("wave noise\nfreq 10000\nlowpass 500\nsustain 0.5\ndecay 0");
    EXPECT_LT(crossingsAt(dull, 0.1, 0.3) * 4, crossingsAt(bright, 0.1, 0.3));

    // A sweeping low-pass opens up over time.
    const auto opening = render("wave noise\nfreq 10000\nlowpass 300\nlowpass_sweep 5\nsustain 1\ndecay 0");
    EXPECT_GT(crossingsAt(opening, 0.8, 0.1), 4 * crossingsAt(opening, 0.0, 0.1));

    // A high-pass over a low rumble leaves only its hiss.
    const auto rumble = render("wave noise\nfreq 200\nsustain 0.5\ndecay 0");
    const auto hiss = render("wave noise\nfreq 200\nhighpass 4000\nsustain 0.5\ndecay 0");
    EXPECT_GT(crossingsAt(hiss, 0.1, 0.3), 3 * crossingsAt(rumble, 0.1, 0.3));
}

TEST(EffectRender, EnvelopeShapesTheLevel) {
    const auto s = render("wave square\nfreq 300\nattack 0.1\nsustain 0.1\ndecay 0.1");
    const double rising = rms(s, 0, 2205), holding = rms(s, 5000, 8000), ending = rms(s, 12000, 13230);
    EXPECT_LT(rising, 0.3 * holding);
    EXPECT_LT(ending, 0.3 * holding);
    EXPECT_LT(std::fabs(s.back()), 0.02f);
}

TEST(EffectRender, DecayCurveFallsFastThenLingers) {
    // Half-way through a one-second decay a straight fall is at half level; a full curve,
    // exp(-7 x) taken to end at 0, is at (e^-3.5 - e^-7) / (1 - e^-7) = 0.0294 of it.
    struct Case {
        const char* curve;
        double halfway;
    };
    const Case cases[] = {{"0", 0.5}, {"0.5", (std::exp(-1.75) - std::exp(-3.5)) / (1 - std::exp(-3.5))},
                          {"1", (std::exp(-3.5) - std::exp(-7.0)) / (1 - std::exp(-7.0))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        const auto s = render(std::string("wave sine\nfreq 1000\nsustain 0.2\ndecay 1\nvolume 1\ndecay_curve ") + c.curve);
        const double held = rms(s, 2000, 8000);
        EXPECT_NEAR(rms(s, kRate * 7 / 10 - 441, kRate * 7 / 10 + 441) / held, c.halfway, 0.01 + 0.03 * c.halfway);
        EXPECT_LT(std::fabs(s.back()), 0.002f);  // every curve still ends in silence
    }
}

TEST(EffectRender, TremoloDipsTheLevelAtItsRate) {
    // Depth 0.8 at 5 Hz: full level at 0, 0.2 s, 0.4 s ..., a fifth of it at 0.1 s, 0.3 s ...,
    // and 1 - 0.8 / 2 half-way between.
    const auto s = render("wave sine\nfreq 2000\nsustain 1\ndecay 0\ntremolo_depth 0.8\ntremolo_rate 5");
    auto around = [&](double t) { return rms(s, std::size_t(t * kRate) - 100, std::size_t(t * kRate) + 100); };
    const std::pair<double, double> levels[] = {{0.4, 1.0}, {0.6, 1.0}, {0.1, 0.2}, {0.3, 0.2},
                                                {0.5, 0.2}, {0.05, 0.6}, {0.35, 0.6}};
    for (const auto& [at, level] : levels) EXPECT_NEAR(around(at) / around(0.2), level, 0.03) << at;
    const auto steady = render("wave sine\nfreq 2000\nsustain 1\ndecay 0\ntremolo_rate 5");  // no depth: none
    EXPECT_NEAR(rms(steady, 4410 - 100, 4410 + 100) / rms(steady, 8820 - 100, 8820 + 100), 1.0, 0.02);
}

TEST(EffectRender, PulsesOfAnyDutyCarryNoOffset) {
    // A thin pulse sits far from the middle: its mean over whole cycles must still be zero,
    // or every note would start with a thump. 200 Hz: 220.5 samples a cycle, 441 two.
    for (const char* duty : {"0.1", "0.25", "0.5", "0.8"}) {
        const auto s = render(std::string("wave square\nfreq 200\nsustain 0.5\ndecay 0\nduty ") + duty);
        double sum = 0, size = 0;
        for (std::size_t i = 4410; i < 4410 + 441 * 20; ++i) sum += s[i], size += std::fabs(s[i]);
        EXPECT_LT(std::fabs(sum) / size, 0.01) << duty;
    }
}

TEST(EffectRender, ChainedNotesPlayInTurn) {
    // A two-note jingle: the second note is a copy of the first, an octave up.
    const auto s = render("wave sine\nfreq 400\nsustain 0.2\ndecay 0.05\nthen\nfreq 800");
    EXPECT_NEAR(crossingsAt(s, 0.05, 0.1), 80, 3);
    EXPECT_NEAR(crossingsAt(s, 0.3, 0.1), 160, 3);
}

TEST(EffectRender, SamplesStayFiniteAndInRange) {
    const auto s = render(
        "wave square\nfreq 20000\nslide 20\nslide_accel 100\nresonance 1\nlowpass 20\nlowpass_sweep 20\n"
        "highpass 20000\nhighpass_sweep -20\npunch 1\nduty 0\nduty_sweep 10\nvibrato_depth 12\nvibrato_rate 50");
    for (float v : s) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LE(std::fabs(v), 0.5f + 1e-6f);
    }
}

}  // namespace
