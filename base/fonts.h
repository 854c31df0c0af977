#pragma once
#include <array>
#include <string_view>

namespace zeppik {

// Every font the game draws its texts with, by its name in the rules; the start-up check
// holds assets/fonts.txt against it.
inline constexpr std::array<std::string_view, 8> kFonts = {
    "fnt_Brennix", "fnt_Dot", "fnt_VictoryDefeat", "fnt_MainMenu", "fnt_TitleScreen", "fnt_Quote", "fnt_Attribution",
    "font0",  // the dial's number
};

}  // namespace zeppik
