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

// Every sound the game can play has its recipe or score, except those still marked pending;
// a pending mark on a sound that has its recipe now is stale.
TEST(GameSounds, EverySoundHasItsRecipeOrIsMarkedPending) {
    std::set<std::string> recipes;
    bool music = false;
    for (const rt::sdl::SoundSpec& spec : rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)) {
        recipes.insert(spec.name);
        for (const zeppik::SoundInfo& s : zeppik::kSounds)
            if (s.name == spec.name) EXPECT_EQ(spec.music, s.music) << s.name << ": effect or music differs";
        music |= spec.music;
    }
    std::string missing, stale;
    for (const zeppik::SoundInfo& s : zeppik::kSounds) {
        const bool has = recipes.count(std::string(s.name)) == 1;
        if (!has && !s.pending) missing += " " + std::string(s.name);
        if (has && s.pending) stale += " " + std::string(s.name);
    }
    EXPECT_EQ(missing, "") << "sounds the game plays with no recipe in assets/sounds/sounds.txt";
    EXPECT_EQ(stale, "") << "sounds marked pending that have their recipe now";
    std::string pending;
    for (const zeppik::SoundInfo& s : zeppik::kSounds)
        if (s.pending) pending += " " + std::string(s.name);
    if (!pending.empty()) std::cout << "[ pending  ] sounds without a recipe yet:" << pending << "\n";
    EXPECT_TRUE(music);
}

}  // namespace
