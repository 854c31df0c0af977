#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/table_checks.h"

namespace zeppik {

// The power-up kinds, numbered from 1 as the kill path rolls them. They are named here, below
// the battle, because the kind table names their objects; everything else about a kind stands
// in its row of the battle's power-up table. A new kind goes before End, with its stem below.
enum class PowerUpKind { DCannon = 1, Shield, Boost, Shrink, Grow, Shockwave, Invincibility, End };
inline constexpr int kPowerUpKinds = int(PowerUpKind::End) - 1;

// Each kind's stem: obj_<stem>PU is its pickup, drawn with spr_<stem>PU, and obj_<stem>Text
// its caption.
struct PowerUpStem {
    PowerUpKind kind;
    const char* stem;
};

inline constexpr PowerUpStem kPowerUpStems[] = {
    {PowerUpKind::DCannon, "DCannon"},     {PowerUpKind::Shield, "Shield"},
    {PowerUpKind::Boost, "Boost"},         {PowerUpKind::Shrink, "Shrink"},
    {PowerUpKind::Grow, "Grow"},           {PowerUpKind::Shockwave, "Shockwave"},
    {PowerUpKind::Invincibility, "Invincibility"},
};
static_assert(oneRowEachInOrder(kPowerUpStems, &PowerUpStem::kind, 1, kPowerUpKinds),
              "kPowerUpStems needs one stem for each PowerUpKind, in the enum's order");

inline const char* powerUpStem(PowerUpKind kind) { return kPowerUpStems[std::size_t(kind) - 1].stem; }

// A kind's pickup, the pickup's image and its caption.
inline std::string pickupName(PowerUpKind kind) { return std::string("obj_") + powerUpStem(kind) + "PU"; }
inline std::string pickupSprite(PowerUpKind kind) { return std::string("spr_") + powerUpStem(kind) + "PU"; }
inline std::string captionName(PowerUpKind kind) { return std::string("obj_") + powerUpStem(kind) + "Text"; }

// One of those names for every kind, in the order of PowerUpKind.
inline std::vector<std::string> namesByKind(std::string (*name)(PowerUpKind)) {
    std::vector<std::string> out;
    for (const PowerUpStem& k : kPowerUpStems) out.push_back(name(k.kind));
    return out;
}

// Whether an order of the kinds (the meteor's drops, the match reset's removals) names each
// kind once.
template <std::size_t N>
constexpr bool eachKindOnce(const PowerUpKind (&order)[N]) {
    return eachOnce(order, 1, kPowerUpKinds);
}

}  // namespace zeppik
