/*
 * Runs rt::sdl::loadSoundTable on throwaway asset folders and on the game's own, and compares
 * either the whole error text or the SoundSpec list it returns. The small tests write
 * sounds/sounds.txt, and recipe files where needed, into a TempDir, so messages are matched
 * against paths in that folder. Some tests rewrite the folder between loads, so their steps must
 * keep their order. The last two tests need ZEPPIK_ASSETS_DIR: one matches the table against the
 * rules' list of names, the other scans source folders beside the assets for names in use.
 */
#include "runtime/sdl/sound_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "tests/sdl/sdl_test_support.h"
#include "tests/support/rules_sounds.h"

namespace {

using sdl_test::errorOf;
using sdl_test::TempDir;

TEST(SoundTable, BadLinesAreNamedByFileAndLine) {
    // No b.txt is ever written, so these messages also show that a line's fields are judged before
    // its file is looked for.
    const std::pair<const char*, const char*> cases[] = {
        {"snd_B efect b.txt", "unknown sound kind 'efect'"},
        {"snd_B effect", "expected NAME effect|music FILE, found 2 fields"},
        {"snd_B effect b.txt loud", "expected NAME effect|music FILE, found 4 fields"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        TempDir dir;
        // The comment line in front counts too, which puts the bad line at 2.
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
    // A find from the back limited to position 0 is a starts-with check; the wording after the
    // path is left open.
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

    // With the refused score out of the table the same folder loads, and the text must be the
    // recipe file's content unchanged.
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

// The game's own sounds: every one the game's rules name, each with its recipe or score.
TEST(SoundTable, HoldsEverySoundOfTheGame) {
    std::set<std::string> names, music;
    for (const rt::sdl::SoundSpec& s : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) {
        names.insert(s.name);
        if (s.music) music.insert(s.name);
    }
    // Set equality fails both for a missing sound and for an extra one, but a name listed twice
    // would merge unseen.
    EXPECT_EQ(names, testing_support::kRulesSounds);
    EXPECT_EQ(music, (std::set<std::string>{"snd_Music", "snd_Credits"}));
}

// A sound the game asks for by a name the table lacks would throw in the mixer: every name
// in the game's code must be in the table, so a misspelling fails here rather than in play.
TEST(SoundTable, EveryNameTheGameUsesIsInTheTable) {
    std::set<std::string> names;
    for (const rt::sdl::SoundSpec& s : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) names.insert(s.name);
    // The parent is the source root only while the macro's path has no trailing slash; with one,
    // parent_path() would give the assets folder itself.
    const std::filesystem::path root = std::filesystem::path(ZEPPIK_ASSETS_DIR).parent_path();
    // The pattern has no word boundary and knows no C++, so names in comments or inside longer
    // identifiers count as uses too.
    const std::regex name("snd_[A-Za-z0-9_]+");
    int files = 0, uses = 0;
    for (const char* folder : {"base", "battle", "flow", "frontend", "game"}) {
        ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << "no folder " << (root / folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ++files;
            // The iterator points into text, which must therefore outlive this loop.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
                ++uses;
                EXPECT_TRUE(names.count(it->str())) << it->str() << " in " << entry.path().string();
            }
        }
    }
    // Without these two counts an empty scan would pass with nothing checked.
    EXPECT_GT(files, 0);
    EXPECT_GT(uses, 0);
}

}  // namespace
