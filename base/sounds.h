#pragma once
#include <cstddef>
#include <string_view>

#include "base/table_checks.h"

namespace zeppik {

// Every sound the game plays, by its name in the rules. Code names sounds only through
// this table, so a sound the table lacks cannot be played, and a test holds the table
// against the sound recipes in assets/sounds/sounds.txt. A new sound goes before End, with
// its row in kSounds.
enum class Snd {
    AttackPickup1, AttackPickup2, Beep, BoostPickup, Click, Credits, Defeat, Explosion, Grow, Lazer,
    Music, NextRound, Repulser, Select, ShieldBreak, ShieldPickup, Shrink, Victory, Vornic, End
};

struct SoundInfo {
    Snd id;
    std::string_view name;
    bool music;  // a loop governed by the Music option; the rest are effects
};

inline constexpr SoundInfo kSounds[] = {
    {Snd::AttackPickup1, "snd_AttackPickup1", false},
    {Snd::AttackPickup2, "snd_AttackPickup2", false},
    {Snd::Beep, "snd_Beep", false},
    {Snd::BoostPickup, "snd_BoostPickup", false},
    {Snd::Click, "snd_Click", false},
    {Snd::Credits, "snd_Credits", true},
    {Snd::Defeat, "snd_Defeat", false},
    {Snd::Explosion, "snd_Explosion", false},
    {Snd::Grow, "snd_Grow", false},
    {Snd::Lazer, "snd_Lazer", false},
    {Snd::Music, "snd_Music", true},
    {Snd::NextRound, "snd_NextRound", false},
    {Snd::Repulser, "snd_Repulser", false},
    {Snd::Select, "snd_Select", false},
    {Snd::ShieldBreak, "snd_ShieldBreak", false},
    {Snd::ShieldPickup, "snd_ShieldPickup", false},
    {Snd::Shrink, "snd_Shrink", false},
    {Snd::Victory, "snd_Victory", false},
    {Snd::Vornic, "snd_Vornic", false},
};

static_assert(oneRowEachInOrder(kSounds, &SoundInfo::id, 0, int(Snd::End)),
              "the sound table kSounds needs one row for each Snd, in the enum's order");

constexpr std::string_view soundName(Snd s) { return kSounds[std::size_t(s)].name; }

}  // namespace zeppik
