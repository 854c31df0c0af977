// The recipes in assets/sounds/ parse and render into sounds fit for the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "runtime/synth/synth.h"
#include "tests/synth/signal_checks.h"

namespace {

using synth_test::meanStep;
using synth_test::peakOf;
using synth_test::readSound;
using synth_test::seamStep;
using synth_test::stepsBesideSeam;

TEST(SoundAssets, ClickIsShortSoftAndEndsInSilence) {
    const std::string recipe = readSound("click.sfx");
    ASSERT_FALSE(recipe.empty()) << "assets/sounds/click.sfx not found";
    synth::checkEffect(recipe, "click.sfx");
    const auto s = synth::renderEffect(recipe, "click.sfx");
    EXPECT_LT(s.size(), synth::kSampleRate / 10u);
    EXPECT_LE(peakOf(s), 0.5f);
    EXPECT_GT(peakOf(s), 0.1f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(SoundAssets, BattleEffectsRenderWithHeadroomAndSilentEnds) {
    struct Case {
        const char* file;
        double shortest, longest;  // seconds
    };
    const Case cases[] = {{"nextround.sfx", 0.3, 1.2}, {"victory.sfx", 0.8, 1.8}, {"defeat.sfx", 0.8, 1.8},
                          {"explosion.sfx", 0.3, 0.7},  {"select.sfx", 0.05, 0.3}, {"beep.sfx", 0.05, 0.3},
                          {"lazer.sfx", 0.1, 0.35}};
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

TEST(SoundAssets, MusicIsASeamlessLoopOfTwentyToFortySeconds) {
    const std::string score = readSound("music.score");
    ASSERT_FALSE(score.empty()) << "assets/sounds/music.score not found";
    synth::checkMusic(score, "music.score");
    const auto s = synth::renderMusic(score, "music.score");
    const double seconds = static_cast<double>(s.size()) / synth::kSampleRate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    EXPECT_NEAR(peakOf(s), 0.4f, 0.01f);
    EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s));
    EXPECT_LT(seamStep(s), 3 * meanStep(s));
}

TEST(SoundAssets, EveryRecipeInTheFolderRenders) {
    int sounds = 0;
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
            EXPECT_LE(peakOf(s), 0.4f + 1e-6f) << name;
            EXPECT_LT(seamStep(s), 2 * stepsBesideSeam(s)) << name;
            ++sounds;
        }
    }
    EXPECT_GE(sounds, 2);  // at least the click and the music
}

}  // namespace
