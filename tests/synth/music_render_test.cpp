// Scores render into loops of the right length and pitch that join without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/synth/synth.h"
#include "tests/synth/signal_checks.h"

namespace {

using synth_test::meanStep;
using synth_test::peakOf;
using synth_test::rms;
using synth_test::seamStep;
using synth_test::stepsBesideSeam;
using synth_test::zeroCrossings;

constexpr std::size_t kRate = synth::kSampleRate;

std::vector<float> render(const std::string& score) { return synth::renderMusic(score, "test.score"); }

// One plain sine instrument and no room, so pitches and levels are easy to read.
const std::string kDry = "tempo 120\nreverb 0\ninstrument tone\nwave sine\nattack 0.01\ndecay 0\nsustain 1\nrelease 0.05\n";

TEST(MusicRender, LoopLastsItsBeatsAtTheTempo) {
    struct Case {
        std::string score;
        double seconds;
    };
    const Case cases[] = {
        {kDry + "track tone\nnotes C4:2 r:2 E4:4", 4.0},        // 8 beats at 120
        {"tempo 60\n" + kDry.substr(10) + "track tone\nnotes C4:3", 3.0},
        {"length 16\n" + kDry + "track tone\nnotes C4:1 D4", 8.0},  // a 2-beat track played 8 times
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render(c.score).size(), static_cast<std::size_t>(std::lround(c.seconds * kRate))) << c.score;
    }
}

TEST(MusicRender, NotesSoundAtTheirPitchAndTime) {
    const auto s = render(kDry + "track tone\nnotes A4:2 r:2 A5:2 r:2\n");
    // Beat 0-2 is A4 (880 crossings a second), beats 4-6 A5, the rests are silent.
    EXPECT_NEAR(zeroCrossings(s, 4410, 4410 + 22050), 440, 4);
    EXPECT_NEAR(zeroCrossings(s, 2 * kRate + 4410, 2 * kRate + 4410 + 22050), 880, 4);
    EXPECT_LT(rms(s, kRate + 11025, 2 * kRate - 1000), 0.001);

    const auto up = render(kDry + "track tone\ntranspose 12\nnotes A4:2 r:6\n");
    EXPECT_NEAR(zeroCrossings(up, 4410, 4410 + 22050), 880, 4);
}

TEST(MusicRender, ChordsSoundTogether) {
    const auto single = render(kDry + "track tone\nnotes A3:4\n");
    const auto chord = render(kDry + "track tone\nnotes A3+A5:4\n");
    // A high note on top of the low one adds many crossings.
    EXPECT_GT(zeroCrossings(chord, 4410, 44100), 2 * zeroCrossings(single, 4410, 44100));
}

TEST(MusicRender, ShortTracksRepeatToFillTheLoop) {
    const auto s = render("length 8\n" + kDry + "track tone\nnotes A4:0.5 r:1.5\n");
    // Four notes, one every two beats (one second), each as loud as the others.
    for (int beat = 0; beat < 4; ++beat) {
        const std::size_t at = beat * kRate;
        EXPECT_NEAR(rms(s, at + 1000, at + 10000), rms(s, 1000, 10000), 1e-3) << "note " << beat;
        EXPECT_LT(rms(s, at + 20000, at + 40000), 0.001) << "after note " << beat;
    }
}

TEST(MusicRender, TailsWrapRoundToTheStart) {
    // The only note starts on the last beat; its release carries on past the loop's end.
    const auto s = render("tempo 120\nreverb 0\ninstrument pad\nwave saw\nattack 0.01\nsustain 1\nrelease 0.4\n"
                          "track pad\nnotes r:3 C4:1\n");
    EXPECT_GT(rms(s, 0, 4410), 0.05);          // the tail, at the top of the loop
    EXPECT_LT(rms(s, 30000, 60000), 0.001);    // silence until the note
    EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s));
}

TEST(MusicRender, EchoesRepeatAndWrapRound) {
    // A blip at beat 0 of a 4-beat loop, echoing every 3 beats: the first echo comes at beat 3,
    // the second at beat 6, which is beat 2 of the next pass.
    const std::string sound = "instrument tone\nwave sine\nattack 0.005\ndecay 0.1\nsustain 0\nrelease 0.05\n"
                              "track tone\nnotes A5:0.25 r:3.75\n";
    const auto s = render("tempo 120\nreverb 0\necho 3\necho_feedback 0.6\necho_mix 1\n" + sound);
    const auto dry = render("tempo 120\nreverb 0\n" + sound);
    const std::size_t beat = kRate / 2;
    const double blip = rms(s, 0, 4000), first = rms(s, 3 * beat, 3 * beat + 4000),
                 second = rms(s, 2 * beat, 2 * beat + 4000);
    EXPECT_NEAR(first / blip, 0.9, 0.15);  // a little darker than the blip
    EXPECT_NEAR(second / first, 0.6, 0.1);
    EXPECT_LT(rms(dry, 2 * beat, 2 * beat + 4000), 1e-4);
}

// Long releases, echo and a big room: all of them cross the seam. At 90 beats a minute a beat
// is a whole number of samples (29400).
std::string spaceyScore(const char* pad, const char* bell) {
    return std::string("tempo 90\necho 0.75\necho_feedback 0.5\necho_mix 0.4\nreverb 0.5\nreverb_size 1\n") +
           "instrument pad\nwave saw\ndetune 12\nattack 0.3\nrelease 3\nlowpass 1500\nresonance 0.3\nhighpass 60\n"
           "instrument bell\nwave sine\nattack 0.002\ndecay 0.5\nsustain 0\nrelease 0.5\n"
           "track pad\nnotes " + pad + "\ntrack bell\nnotes " + bell + "\n";
}

const char* const kPad = "C3+G3:1 E3+B3 A2+E3 C3+G3 F2+C3 A2+E3 G2+D3 B2+F#3";
const char* const kBell = "r:3 E5:0.5 G5:0.5";

TEST(MusicRender, LoopJoinsWithoutAJump) {
    const auto s = render(spaceyScore(kPad, kBell));
    EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s));
}

TEST(MusicRender, LoopIsWhatPlaysForeverWhereverItStarts) {
    // The same music written from its second beat renders as the same loop turned round by a
    // beat: every tail, echo and room sound at the top is the one that the end leaves behind.
    const auto s = render(spaceyScore(kPad, kBell));
    const auto turned = render(spaceyScore("E3+B3:1 A2+E3 C3+G3 F2+C3 A2+E3 G2+D3 B2+F#3 C3+G3", "r:2 E5:0.5 G5:0.5 r:1"));
    ASSERT_EQ(s.size(), turned.size());
    const std::size_t beat = 29400;
    float worst = 0;
    for (std::size_t i = 0; i < s.size(); ++i) worst = std::max(worst, std::fabs(s[(i + beat) % s.size()] - turned[i]));
    EXPECT_LT(worst, 0.001f);
}

TEST(MusicRender, SameScoreSameSamples) {
    const std::string score = spaceyScore(kPad, kBell) +
                              "instrument hat\nwave noise\ndecay 0.05\nsustain 0\nhighpass 5000\n"
                              "track hat\nnotes r:0.5 C8:0.5\n";
    EXPECT_EQ(render(score), render(score));
}

TEST(MusicRender, PeakLeavesHeadroom) {
    EXPECT_NEAR(peakOf(render(kDry + "track tone\nnotes C4:2 E4+G4:2\n")), 0.4f, 1e-5);
    EXPECT_NEAR(peakOf(render("volume 0.5\n" + kDry + "track tone\nnotes C4:4\n")), 0.2f, 1e-5);
}

TEST(MusicRender, PulseNotesCarryNoOffset) {
    // A thin pulse held for a beat, then three beats of rest. Taking the loop's mean away is
    // not enough: the note itself must swing round zero, or it starts and ends with a thump.
    const auto s = render("tempo 120\nreverb 0\ninstrument p\nwave square\nduty 0.1\nattack 0.01\n"
                          "sustain 1\nrelease 0.01\ntrack p\nnotes A3:1 r:3\n");
    double sum = 0, size = 0;
    for (std::size_t i = 2000; i < 2000 + 8 * 200; ++i) sum += s[i], size += std::fabs(s[i]);  // 8 cycles of A3
    EXPECT_LT(std::fabs(sum) / size, 0.02);
    EXPECT_LT(rms(s, kRate, 2 * kRate), 1e-4);  // and the rest stays at zero
}

TEST(MusicRender, EveryWaveStaysFinite) {
    for (const char* wave : {"square", "saw", "triangle", "sine", "noise"}) {
        const auto s = render(std::string("tempo 120\ninstrument x\nwave ") + wave +
                              "\nduty 0.1\nvibrato 50\nvibrato_rate 7\ntrack x\nnotes C2:1 C5:1 C8:2\n");
        float largest = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v)) << wave;
            largest = std::max(largest, std::fabs(v));
        }
        EXPECT_NEAR(largest, 0.4f, 1e-5) << wave;
    }
}

}  // namespace
