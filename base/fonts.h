#pragma once
#include <array>
#include <string_view>

namespace zeppik {

// Every font the game draws its texts with, by its name in the rules; the start-up check
// holds assets/fonts.txt against it.
// The list sizes itself: a name left out is simply not named, never an empty one.
inline constexpr auto kFonts = std::to_array<std::string_view>({
    "fnt_Brennix", "fnt_Dot", "fnt_VictoryDefeat", "fnt_MainMenu", "fnt_TitleScreen", "fnt_Quote", "fnt_Attribution",
    "font0",  // the dial's number
});

}  // namespace zeppik
