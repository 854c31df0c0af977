#pragma once
// The sounds the game's rules name: the code's sound table and the asset table are both held
// against this one list.
#include <set>
#include <string>

namespace testing_support {

inline const std::set<std::string> kRulesSounds = {
    "snd_AttackPickup1", "snd_AttackPickup2", "snd_Beep",      "snd_BoostPickup", "snd_Click",
    "snd_Credits",       "snd_Defeat",        "snd_Explosion", "snd_Grow",        "snd_Lazer",
    "snd_Music",         "snd_NextRound",     "snd_Repulser",  "snd_Select",      "snd_ShieldBreak",
    "snd_ShieldPickup",  "snd_Shrink",        "snd_Victory",   "snd_Vornic"};

}  // namespace testing_support
