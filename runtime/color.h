#pragma once
#include <cstdint>
#include <string>

namespace rt {

// A 24-bit RGB colour; effects, text and sprite tints take one.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr Color rgb(std::uint32_t hex) {
    return Color{std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

// "#RRGGBB", upper case, as the trace writes colours.
std::string toHex(Color c);

}  // namespace rt
