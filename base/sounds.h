#pragma once
#include <array>
#include <string_view>

namespace zeppik {

// Every sound the game plays, by its name in the rules. Code names sounds only through
// this table, so a sound the table lacks cannot be played, and a test holds the table
// against the sound recipes in assets/sounds/sounds.txt.
enum class Snd {
    AttackPickup1, AttackPickup2, Beep, BoostPickup, Click, Credits, Defeat, Explosion, Grow, Lazer,
    Music, NextRound, Repulser, Select, ShieldBreak, ShieldPickup, Shrink, Victory, Vornic,
};

struct SoundInfo {
    Snd id;
    std::string_view name;
    bool music;    // a loop governed by the Music option; the rest are effects
    bool pending;  // no recipe yet: the sound table test names every pending sound
};

inline constexpr std::array<SoundInfo, 19> kSounds{{
    {Snd::AttackPickup1, "snd_AttackPickup1", false, true},
    {Snd::AttackPickup2, "snd_AttackPickup2", false, true},
    {Snd::Beep, "snd_Beep", false, false},
    {Snd::BoostPickup, "snd_BoostPickup", false, true},
    {Snd::Click, "snd_Click", false, false},
    {Snd::Credits, "snd_Credits", true, true},
    {Snd::Defeat, "snd_Defeat", false, false},
    {Snd::Explosion, "snd_Explosion", false, false},
    {Snd::Grow, "snd_Grow", false, true},
    {Snd::Lazer, "snd_Lazer", false, false},
    {Snd::Music, "snd_Music", true, false},
    {Snd::NextRound, "snd_NextRound", false, false},
    {Snd::Repulser, "snd_Repulser", false, true},
    {Snd::Select, "snd_Select", false, false},
    {Snd::ShieldBreak, "snd_ShieldBreak", false, true},
    {Snd::ShieldPickup, "snd_ShieldPickup", false, true},
    {Snd::Shrink, "snd_Shrink", false, true},
    {Snd::Victory, "snd_Victory", false, false},
    {Snd::Vornic, "snd_Vornic", false, true},
}};

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kSounds.size(); ++i)
        if (std::size_t(kSounds[i].id) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "kSounds must list the sounds in the order of Snd");

constexpr std::string_view soundName(Snd s) { return kSounds[std::size_t(s)].name; }

}  // namespace zeppik
