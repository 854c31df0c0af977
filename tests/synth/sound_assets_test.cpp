// The recipes in assets/sounds/ parse and render into sounds fit for the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "runtime/sdl/sound_table.h"
#include "runtime/synth/synth.h"
#include "tests/synth/loudness_meter.h"
#include "tests/synth/signal_checks.h"

namespace {

using synth_test::meanStep;
using synth_test::peakOf;
using synth_test::readSound;
using synth_test::seamStep;
using synth_test::stepsBesideSeam;
using synth_test::zeroCrossings;

TEST(SoundAssets, ClickIsShortSoftAndEndsInSilence) {
    const std::string recipe = readSound("click.sfx");
    // readFile gives an empty string for a file it cannot open, so this check tells a missing file
    // from a bad recipe.
    ASSERT_FALSE(recipe.empty()) << "assets/sounds/click.sfx not found";
    synth::checkEffect(recipe, "click.sfx");
    const auto s = synth::renderEffect(recipe, "click.sfx");
    // A tenth of the sample rate is the number of samples in a tenth of a second.
    EXPECT_LT(s.size(), synth::kSampleRate / 10u);
    EXPECT_LE(peakOf(s), 0.5f);
    EXPECT_GT(peakOf(s), 0.1f);
    // A last sample far from zero would be heard as a click when playback stops.
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(SoundAssets, BattleEffectsRenderWithHeadroomAndSilentEnds) {
    struct Case {
        const char* file;
        double shortest, longest;  // seconds
    };
    // Each file has its own bounds on length, in seconds; the limits on peak and on the end
    // samples are shared by all.
    const Case cases[] = {{"nextround.sfx", 0.3, 1.2},     {"victory.sfx", 0.8, 1.8},     {"defeat.sfx", 0.8, 1.8},
                          {"explosion.sfx", 0.3, 0.7},     {"select.sfx", 0.05, 0.3},     {"beep.sfx", 0.05, 0.3},
                          {"lazer.sfx", 0.1, 0.35},        {"attackpickup1.sfx", 0.3, 1}, {"attackpickup2.sfx", 0.3, 1},
                          {"boostpickup.sfx", 0.3, 1},     {"shieldpickup.sfx", 0.3, 1},  {"repulser.sfx", 0.3, 1},
                          {"shrink.sfx", 0.25, 0.8},       {"grow.sfx", 0.25, 0.8},       {"shieldbreak.sfx", 0.25, 1},
                          {"vornic.sfx", 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string recipe = readSound(c.file);
        ASSERT_FALSE(recipe.empty());
        const auto s = synth::renderEffect(recipe, c.file);
        const double seconds = static_cast<double>(s.size()) / synth::kSampleRate;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
        EXPECT_LE(peakOf(s), 0.5f);
        EXPECT_GT(peakOf(s), 0.1f);
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
    }
}

TEST(SoundAssets, EveryMusicIsASeamlessLoopOfTwentyToFortySeconds) {
    int loops = 0;
    // The sound table decides what counts as music here, not the file extension.
    for (const rt::sdl::SoundSpec& spec : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) {
        if (!spec.music) continue;
        SCOPED_TRACE(spec.name);
        const auto s = synth::renderMusic(spec.text, spec.path);
        const double seconds = static_cast<double>(s.size()) / synth::kSampleRate;
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 40.0);
        // Checked from both sides, so a loop that is too quiet fails as well as one that is too
        // loud.
        EXPECT_NEAR(peakOf(s), 0.4f, 0.01f);
        // The jump from the last sample to the first is held against the steps just around it, and
        // below against the mean of the whole loop, so that a rough passage beside the seam cannot
        // hide a break.
        EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s));
        EXPECT_LT(seamStep(s), 3 * meanStep(s));
        ++loops;
    }
    // Without this count, a table that listed no music would pass with nothing tested.
    EXPECT_EQ(loops, 2);  // the menu and battle loop, and the closing sequence's
}

TEST(SoundAssets, ShrinkAndGrowAreMirrors) {
    // Each glides over the same notes, one down and one up: the pitch of shrink at a moment is
    // the pitch of grow at the same distance from its end.
    const auto shrink = synth::renderEffect(readSound("shrink.sfx"), "shrink.sfx");
    const auto grow = synth::renderEffect(readSound("grow.sfx"), "grow.sfx");
    // The mirrored positions below use one length n for both sounds, so a difference must stop the
    // test here.
    ASSERT_EQ(shrink.size(), grow.size());
    // A twenty-fifth of a second is 40 ms, the same span as the 0.04 handed to startPitch.
    const std::size_t window = synth::kSampleRate / 25, n = shrink.size();
    // startPitch measures from the beginning of what it is given, so the window is copied out to
    // measure at any place.
    auto pitch = [&](const std::vector<float>& s, std::size_t from) {
        return loudness::startPitch(std::vector<float>(s.begin() + long(from), s.begin() + long(from + window)), 0.04);
    };
    for (const std::size_t at : {window / 2, n / 3, n / 2, n - 3 * window}) {
        // The mirror of shrink's window [at, at + window) is [n - at - window, n - at) in grow.
        // With n = 10000, window = 1000 and at = 500, that is 8500 to 9500.
        const double down = pitch(shrink, at), up = pitch(grow, n - at - window);
        // Twelve times the log2 of a frequency ratio is the distance in semitones, so equal
        // pitches give 0 and the tolerance is a little over half a semitone.
        EXPECT_NEAR(12 * std::log2(down / up), 0.0, 0.6) << "at sample " << at;
    }
    // Down by nearly an octave or more, and up as far.
    const std::size_t last = n - 3 * window / 2;
    // An octave halves the crossings in a window of equal length. The factor 1.9 leaves room for
    // counting whole crossings and for the glide within the window.
    EXPECT_GT(zeroCrossings(shrink, 0, window), 1.9 * zeroCrossings(shrink, last, last + window));
    EXPECT_GT(zeroCrossings(grow, last, last + window), 1.9 * zeroCrossings(grow, 0, window));
    EXPECT_NEAR(loudness::momentaryMax(shrink), loudness::momentaryMax(grow), 1.0);
}

TEST(SoundAssets, EveryRecipeInTheFolderRenders) {
    int sounds = 0;
    // Walks the folder itself, so a recipe is tested even when no table or list names it. A recipe
    // that fails to parse throws and fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(synth_test::soundsDir())) {
        const std::string name = entry.path().filename().string();
        const std::string text = synth_test::readFile(entry.path());
        if (entry.path().extension() == ".sfx") {
            const auto s = synth::renderEffect(text, name);
            EXPECT_LE(peakOf(s), 0.5f) << name;
            EXPECT_LT(std::fabs(s.back()), 0.01f) << name << " ends abruptly";
            ++sounds;
        } else if (entry.path().extension() == ".score") {
            const auto s = synth::renderMusic(text, name);
            // The small slack allows for float rounding when the peak lies right at 0.4.
            EXPECT_LE(peakOf(s), 0.4f + 1e-6f) << name;
            EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s)) << name;
            ++sounds;
        }
    }
    EXPECT_GE(sounds, 2);  // at least the click and the music
}

}  // namespace
