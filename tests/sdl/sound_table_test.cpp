#include "runtime/sdl/sound_table.h"

#include <gtest/gtest.h>

#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::errorOf;
using sdl_test::TempDir;

TEST(SoundTable, BadLinesAreNamedByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"snd_B efect b.txt", "unknown sound kind 'efect'"},
        {"snd_B effect", "expected NAME effect|music FILE, found 2 fields"},
        {"snd_B effect b.txt loud", "expected NAME effect|music FILE, found 4 fields"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        TempDir dir;
        dir.write("sounds/sounds.txt", std::string("# sounds\n") + line + "\n");
        EXPECT_EQ(errorOf([&] { rt::sdl::loadSoundTable(dir.path()); }),
                  dir.at("sounds/sounds.txt") + ":2: " + message);
    }
}

TEST(SoundTable, OldMacAndWindowsLineEndsCountAsOne) {
    TempDir dir;
    dir.write("sounds/sounds.txt", "# sounds\r\r\nsnd_B efect b.txt\r");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSoundTable(dir.path()); }),
              dir.at("sounds/sounds.txt") + ":3: unknown sound kind 'efect'");
}

TEST(SoundTable, FileProblemsNameTheFileAndSound) {
    TempDir dir;
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSoundTable(dir.path()); }), "cannot open " + dir.at("sounds/sounds.txt"));

    dir.write("sounds/sounds.txt", "snd_Lazer effect lazer.txt\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSoundTable(dir.path()); }),
              "missing sound file " + dir.at("sounds/lazer.txt") + " (snd_Lazer)");

    // The synthesizer's complaint about a recipe comes through naming the recipe's file.
    dir.write("sounds/lazer.txt", "%%% this is no recipe %%%\n");
    const std::string bad = errorOf([&] { rt::sdl::loadSoundTable(dir.path()); });
    EXPECT_EQ(bad.rfind(dir.at("sounds/lazer.txt") + ":", 0), 0u) << bad;
}

TEST(SoundTable, ReadsEachRecipeAndScore) {
    TempDir dir;
    dir.write("sounds/sounds.txt", "snd_Beep effect beep.sfx  # a test tone\n\nsnd_Tune music tune.score\n");
    const std::string beep = "wave square\nfreq 440\nsustain 0.05\ndecay 0.05\n";
    dir.write("sounds/beep.sfx", beep);
    dir.write("sounds/tune.score", "");
    // The score is checked as music, not as an effect recipe: an empty one is refused.
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSoundTable(dir.path()); }).rfind(dir.at("sounds/tune.score") + ":", 0), 0u);

    dir.write("sounds/sounds.txt", "snd_Beep effect beep.sfx\n");
    const std::vector<rt::sdl::SoundSpec> sounds = rt::sdl::loadSoundTable(dir.path());
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "snd_Beep");
    EXPECT_FALSE(sounds[0].music);
    EXPECT_EQ(sounds[0].path, dir.at("sounds/beep.sfx"));
    EXPECT_EQ(sounds[0].text, beep);
}

TEST(SoundTable, EmptyTableHasNoSounds) {
    TempDir dir;
    dir.write("sounds/sounds.txt", "# nothing yet\n\n");
    EXPECT_TRUE(rt::sdl::loadSoundTable(dir.path()).empty());
}

}  // namespace
