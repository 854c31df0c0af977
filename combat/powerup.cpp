/*
 * Turns a power-up's kind number into its object kind and sprite, and lets it drift until the
 * match has an outcome.
 */
#include "combat/powerup.h"

#include <array>
#include <string>

#include "base/kinds.h"

namespace zeppik {

namespace {
// Object name stems in roll order; each object's image is spr_<stem>PU.
constexpr std::array<const char*, kPowerUpKinds> kStems{"DCannon", "Shield",    "Boost",        "Shrink",
                                                        "Grow",    "Shockwave", "Invincibility"};
// Kinds count from 1: kind 1 reads kStems[0], "DCannon", and 0 would index out of range.
const char* stem(PowerUpKind k) { return kStems[std::size_t(int(k) - 1)]; }

// Built in kStems order, so kind - 1 indexes both.
const std::vector<rt::KindId> kKinds = [] {
    std::vector<std::string> names;
    for (const char* s : kStems) names.push_back(std::string("obj_") + s + "PU");
    return kindsNamed(names);
}();
}  // namespace

rt::KindId PowerUp::kindOf(PowerUpKind k) { return kKinds[std::size_t(int(k) - 1)]; }

PowerUp::PowerUp(int kind) : GameObject(kindOf(PowerUpKind(kind))), kind_(PowerUpKind(kind)) {}

void PowerUp::onCreate() {
    rt::Random& r = world().random();
    // Zero is not a choice, so it moves on both axes.
    setHspeed(r.pick({-0.2, -0.1, 0.1, 0.2}));
    setVspeed(r.pick({-0.2, -0.1, 0.1, 0.2}));
    timer = 100;
    sprite = &world().sprite(std::string("spr_") + stem(kind_) + "PU");
    imageSpeed = 0.2;
}

void PowerUp::onStep() {
    // Stays at 0 after 100 steps; running out removes nothing here.
    timer = std::max(timer - 1, 0);
    if (g().outcome()) destroy();
}

}  // namespace zeppik
