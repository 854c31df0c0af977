#pragma once
#include <cstddef>
#include <iterator>
#include <string>

namespace zeppik {

// The pilots' sprites in pilot number order, from 8 on. The list gives the number of pilots:
// every table by pilot is checked against it.
inline constexpr const char* kPilotSprites[] = {
    "spr_Zeppik", "spr_Hamburger", "spr_Taco",  "spr_Cheese", "spr_Cow",   "spr_Fish",
    "spr_Penguin", "spr_Bee",      "spr_Unicorn", "spr_Ghost", "spr_Mouse", "spr_Octopus"};

inline constexpr int kFirstPilot = 8;
inline constexpr int kPilots = int(std::size(kPilotSprites));
inline constexpr int kLastPilot = kFirstPilot + kPilots - 1;

// The pilot's sprite by pilot number; nullptr for any other number.
inline const char* pilotSprite(int pilot) {
    return pilot >= kFirstPilot && pilot <= kLastPilot ? kPilotSprites[std::size_t(pilot - kFirstPilot)] : nullptr;
}

// The pilot grid's button of a pilot: obj_Zeppik for spr_Zeppik, and so on.
inline std::string pilotButtonName(int pilot) { return "obj_" + std::string(pilotSprite(pilot) + 4); }

}  // namespace zeppik
