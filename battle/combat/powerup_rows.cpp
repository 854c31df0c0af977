#include "battle/combat/powerup_rows.h"

#include "battle/combat/powerup.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shield.h"
#include "battle/combat/shockwave.h"
#include "battle/fleet/ship.h"

namespace zeppik {

namespace {

// What collecting each kind does to the collector S.
void doubleCannon(Ship& s, PowerUp&) {
    // A ship that has it already keeps its one ring pulse.
    if (s.globals().DCannon == 0) s.setAlarm(Ship::kRingAlarm, 1);
    s.globals().DCannon = 1;
}
void boost(Ship& s, PowerUp&) { s.globals().Boost = 1; }
// A fresh shield at full health, made where the pickup was; it moves onto the ship at once.
void shield(Ship& s, PowerUp& pickup) {
    rt::World& world = s.world();
    world.each(Shield::kindOf(s.side(), s.slot()), [](rt::Instance& old) { old.destroy(); });
    if (s.alpha == 1) world.create<Shield>(pickup.x, pickup.y, s.side(), s.slot());
}
void shockwave(Ship& s, PowerUp&) { s.world().create<Shockwave>(s.x, s.y, s.side()); }
void repulser(Ship& s, PowerUp&) { giveRepulser(s); }
void shrink(Ship& s, PowerUp&) {
    s.globals().Grow = 0;
    s.globals().Shrink = 1;
}
void grow(Ship& s, PowerUp&) {
    s.globals().Shrink = 0;
    s.globals().Grow = 1;
}

// Near black round the bright letters; round the dark blue and purple, against which near black
// stands little more than 2:1, a pale tint of their own hue, which also shows over space and moon.
constexpr std::uint32_t kDark = 0x03040A, kPaleBlue = 0xB8C8FF, kPaleViolet = 0xF0B8F0;

using K = PowerUpKind;

// By kind, in the order of PowerUpKind (the kill path's roll).
// clang-format off
constexpr PowerUpRow kRows[] = {
    // kind            sounds                                    mothership  effect        caption          colour    offset halo
    {K::DCannon,       Snd::AttackPickup1, Snd::AttackPickup2,   false,      doubleCannon, "Double Cannon", 0xFF0000, 140,   kDark},
    {K::Shield,        Snd::ShieldPickup,  std::nullopt,         false,      shield,       "Shield",        0x800080, 60,    kPaleViolet},
    {K::Boost,         Snd::BoostPickup,   std::nullopt,         false,      boost,        "Boost",         0x0000FF, 50,    kPaleBlue},
    {K::Shrink,        Snd::Shrink,        std::nullopt,         false,      shrink,       "Shrink",        0xFFFF00, 60,    kDark},
    {K::Grow,          Snd::Grow,          std::nullopt,         false,      grow,         "Grow",          0x008000, 40,    kDark},
    {K::Shockwave,     Snd::Explosion,     std::nullopt,         true,       shockwave,    "Shockwave",     0xFFFFFF, 90,    kDark},
    {K::Invincibility, Snd::Repulser,      std::nullopt,         true,       repulser,     "Repulser",      0xFFA040, 85,    kDark},
};
// clang-format on
static_assert(oneRowEachInOrder(kRows, &PowerUpRow::kind, 1, kPowerUpKinds),
              "the power-up table kRows needs one row for each PowerUpKind, in the enum's order");

}  // namespace

const PowerUpRow& powerUpRow(PowerUpKind kind) { return kRows[std::size_t(kind) - 1]; }

}  // namespace zeppik
