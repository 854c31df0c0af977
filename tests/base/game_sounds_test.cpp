// The game's sound table, held against the rules' sounds and the recipes in assets/sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/sounds.h"
#include "runtime/sdl/sound_table.h"
#include "tests/support/rules_sounds.h"

namespace {

TEST(GameSounds, NamesEverySoundOfTheRulesOnce) {
    std::set<std::string> table;
    for (const zeppik::SoundInfo& s : zeppik::kSounds) EXPECT_TRUE(table.insert(std::string(s.name)).second) << s.name;
    EXPECT_EQ(table, testing_support::kRulesSounds);
    EXPECT_TRUE(zeppik::kSounds[std::size_t(zeppik::Snd::Music)].music);
    EXPECT_TRUE(zeppik::kSounds[std::size_t(zeppik::Snd::Credits)].music);
    EXPECT_FALSE(zeppik::kSounds[std::size_t(zeppik::Snd::Explosion)].music);
}

// Every sound the game can play has its recipe or score, of its own kind.
TEST(GameSounds, EverySoundHasItsRecipeOrScore) {
    std::set<std::string> recipes;
    for (const rt::sdl::SoundSpec& spec : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) {
        recipes.insert(spec.name);
        for (const zeppik::SoundInfo& s : zeppik::kSounds) {
            if (s.name == spec.name) {
                EXPECT_EQ(spec.music, s.music) << s.name << ": effect or music differs";
            }
        }
    }
    std::string missing;
    for (const zeppik::SoundInfo& s : zeppik::kSounds)
        if (!recipes.count(std::string(s.name))) missing += " " + std::string(s.name);
    EXPECT_EQ(missing, "") << "sounds the game plays with no recipe in assets/sounds/sounds.txt";
}

}  // namespace
