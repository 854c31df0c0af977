#pragma once
#include <array>

namespace zeppik {

inline constexpr int kFirstPilot = 8, kLastPilot = 19;

// The pilots' sprites in pilot number order, 8 to 19.
inline constexpr std::array<const char*, kLastPilot - kFirstPilot + 1> kPilotSprites = {
    "spr_Zeppik", "spr_Hamburger", "spr_Taco",  "spr_Cheese", "spr_Cow",   "spr_Fish",
    "spr_Penguin", "spr_Bee",      "spr_Unicorn", "spr_Ghost", "spr_Mouse", "spr_Octopus"};

// The pilot's sprite by pilot number 8 to 19; nullptr for any other number.
inline const char* pilotSprite(int pilot) {
    return pilot >= kFirstPilot && pilot <= kLastPilot ? kPilotSprites[std::size_t(pilot - kFirstPilot)] : nullptr;
}

}  // namespace zeppik
