#pragma once
// The seven power-up captions as the rules give them: text, colour and how far left of the
// collector the text starts.
#include <cstdint>

#include "battle/combat/powerup.h"

namespace testing_support {

struct CaptionRule {
    zeppik::PowerUpKind kind;
    const char* text;
    std::uint32_t color;
    double offset;
};

inline constexpr CaptionRule kCaptionRules[] = {
    {zeppik::PowerUpKind::DCannon, "Double Cannon", 0xFF0000, 140},
    {zeppik::PowerUpKind::Shockwave, "Shockwave", 0xFFFFFF, 90},
    {zeppik::PowerUpKind::Invincibility, "Repulser", 0xFFA040, 85},
    {zeppik::PowerUpKind::Boost, "Boost", 0x0000FF, 50},
    {zeppik::PowerUpKind::Shield, "Shield", 0x800080, 60},
    {zeppik::PowerUpKind::Shrink, "Shrink", 0xFFFF00, 60},
    {zeppik::PowerUpKind::Grow, "Grow", 0x008000, 40},
};

}  // namespace testing_support
