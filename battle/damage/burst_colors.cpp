/*
 * Looks up a pilot's burst colours in a constant table and draws four effects in them at one
 * point, all through the world passed in. A number outside the pilots' range has no colours and so
 * no burst.
 */
#include "battle/damage/burst_colors.h"

#include <iterator>

#include "base/pilots.h"

namespace zeppik {

namespace {
constexpr BurstColors same(std::uint32_t hex) { return {rt::rgb(hex), rt::rgb(hex), rt::rgb(hex)}; }

// By pilot number, from the first pilot.
constexpr BurstColors kColors[] = {
    same(0xFF0000),                                         // Zeppik
    same(0x00FF00),                                         // Hamburger
    same(0xFFFF00),                                         // Taco
    same(0x00FFFF),                                         // Cheese
    same(0x8000FF),                                         // Cow
    same(0xFF00FF),                                         // Fish
    same(0xFF0080),                                         // Penguin
    same(0x808080),                                         // Bee
    same(0xFF8000),                                         // Unicorn
    {rt::rgb(0x00FFA6), rt::rgb(0x02FD80), rt::rgb(0x00FF99)},  // Ghost: three greens
    same(0xFF8040),                                         // Mouse
    same(0x0000A0),                                         // Octopus
};
// Checks only the number of rows; their order must follow the pilot numbers by hand, since a row
// is found by position alone.
static_assert(std::size(kColors) == kPilots, "the burst colours kColors need a row for each of the kPilots pilots");
}  // namespace

// The first pilot reads row 0. The range test has to come before the subtraction, as a smaller
// number would wrap to a huge index in the cast.
std::optional<BurstColors> burstColors(int pilot) {
    if (pilot < kFirstPilot || pilot > kLastPilot) return std::nullopt;
    return kColors[std::size_t(pilot - kFirstPilot)];
}

void deathBurst(rt::World& world, int pilot, double x, double y) {
    const auto c = burstColors(pilot);
    // Without colours even the white star is left out.
    if (!c) return;
    world.effect(rt::EffectKind::Spark, rt::EffectSize::Large, c->spark, x, y);
    // White for every pilot; only the other three effects take their colour from the table.
    world.effect(rt::EffectKind::Star, rt::EffectSize::Medium, rt::kWhite, x, y);
    world.effect(rt::EffectKind::Ring, rt::EffectSize::Small, c->ring, x, y);
    world.effect(rt::EffectKind::Ellipse, rt::EffectSize::Medium, c->ellipse, x, y);
}

}  // namespace zeppik
