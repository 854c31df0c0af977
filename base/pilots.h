#pragma once

namespace zeppik {

inline constexpr int kFirstPilot = 8, kLastPilot = 19;

// The pilot's sprite by pilot number 8 to 19; nullptr for any other number.
inline const char* pilotSprite(int pilot) {
    static const char* const names[] = {"spr_Zeppik", "spr_Hamburger", "spr_Taco",  "spr_Cheese",
                                        "spr_Cow",    "spr_Fish",      "spr_Penguin", "spr_Bee",
                                        "spr_Unicorn", "spr_Ghost",    "spr_Mouse", "spr_Octopus"};
    return pilot >= kFirstPilot && pilot <= kLastPilot ? names[pilot - kFirstPilot] : nullptr;
}

}  // namespace zeppik
