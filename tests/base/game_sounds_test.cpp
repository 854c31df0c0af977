// The game's sound table, held against the rules' sounds and the recipes in assets/sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/sounds.h"
#include "runtime/sdl/sound_table.h"

namespace {

TEST(GameSounds, NamesEverySoundOfTheRulesOnce) {
    const std::set<std::string> rules = {
        "snd_AttackPickup1", "snd_AttackPickup2", "snd_Beep",    "snd_BoostPickup", "snd_Click",
        "snd_Credits",       "snd_Defeat",        "snd_Explosion", "snd_Grow",      "snd_Lazer",
        "snd_Music",         "snd_NextRound",     "snd_Repulser", "snd_Select",     "snd_ShieldBreak",
        "snd_ShieldPickup",  "snd_Shrink",        "snd_Victory",  "snd_Vornic"};
    std::set<std::string> table;
    for (const zeppik::SoundInfo& s : zeppik::kSounds) EXPECT_TRUE(table.insert(std::string(s.name)).second) << s.name;
    EXPECT_EQ(table, rules);
    EXPECT_TRUE(zeppik::kSounds[std::size_t(zeppik::Snd::Music)].music);
    EXPECT_TRUE(zeppik::kSounds[std::size_t(zeppik::Snd::Credits)].music);
    EXPECT_FALSE(zeppik::kSounds[std::size_t(zeppik::Snd::Explosion)].music);
}

// Every sound the game can play has its recipe or score, of its own kind.
TEST(GameSounds, EverySoundHasItsRecipeOrScore) {
    std::set<std::string> recipes;
    for (const rt::sdl::SoundSpec& spec : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) {
        recipes.insert(spec.name);
        for (const zeppik::SoundInfo& s : zeppik::kSounds)
            if (s.name == spec.name) EXPECT_EQ(spec.music, s.music) << s.name << ": effect or music differs";
    }
    std::string missing;
    for (const zeppik::SoundInfo& s : zeppik::kSounds)
        if (!recipes.count(std::string(s.name))) missing += " " + std::string(s.name);
    EXPECT_EQ(missing, "") << "sounds the game plays with no recipe in assets/sounds/sounds.txt";
}

}  // namespace
