#include "battle/combat/caption.h"

#include <array>

#include "base/fields.h"
#include "base/kinds.h"
#include "base/real.h"

namespace zeppik {

namespace {

struct Look {
    const char* kind;
    const char* text;
    std::uint32_t color;
    double offset;       // the text starts this far left of the collector
    std::uint32_t halo;  // the rim round its letters, standing 3:1 or more against them
};

// Near black round the bright letters; round the dark blue and purple, against which near black
// stands little more than 2:1, a pale tint of their own hue, which also shows over space and moon.
constexpr std::uint32_t kDark = 0x03040A, kPaleBlue = 0xB8C8FF, kPaleViolet = 0xF0B8F0;

// By power-up, in the order of PowerUpKind.
const std::array<Look, kPowerUpKinds> kLooks{{
    {"obj_DCannonText", "Double Cannon", 0xFF0000, 140, kDark},
    {"obj_ShieldText", "Shield", 0x800080, 60, kPaleViolet},
    {"obj_BoostText", "Boost", 0x0000FF, 50, kPaleBlue},
    {"obj_ShrinkText", "Shrink", 0xFFFF00, 60, kDark},
    {"obj_GrowText", "Grow", 0x008000, 40, kDark},
    {"obj_ShockwaveText", "Shockwave", 0xFFFFFF, 90, kDark},
    {"obj_InvincibilityText", "Repulser", 0xFFA040, 85, kDark},
}};

// The halo is drawn with the text, this many pixels wide round every glyph.
constexpr double kHaloWidth = 2;

// A caption's field with its value at its creation: its text shows fully.
const Field<Caption> kFields[] = {
    {"textalpha", &Caption::textalpha, 1},
};

const Look& lookOf(PowerUpKind k) { return kLooks[std::size_t(int(k) - 1)]; }

const std::vector<rt::KindId> kKinds = [] {
    std::vector<const char*> names;
    for (const Look& l : kLooks) names.push_back(l.kind);
    return kindsNamed(names);
}();

}  // namespace

rt::KindId Caption::kindOf(PowerUpKind kind) { return kKinds[std::size_t(int(kind) - 1)]; }

Caption::Caption(PowerUpKind kind) : GameObject(kindOf(kind)), kind_(kind) {}

void Caption::onCreate() {
    startFields<Caption>(*this, kFields);
    depth = -20;  // over the battle
}

void Caption::traceFields(rt::FieldList& out) const { zeppik::traceFields<Caption>(*this, kFields, out); }

void Caption::onStep() {
    y -= 1;
    textalpha = counted(textalpha - 0.009, 1000);
    if (textalpha <= 0) destroy();
}

void Caption::onDraw(rt::Canvas& canvas) {
    const Look& look = lookOf(kind_);
    canvas.text("fnt_TitleScreen", look.text, x - look.offset, y, rt::rgb(look.color), textalpha, rt::HAlign::Left,
                rt::TextOutline{kHaloWidth, rt::rgb(look.halo)});
}

}  // namespace zeppik
