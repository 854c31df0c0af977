#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "runtime/kind.h"

namespace zeppik {

// The per-ship families: ten kinds each, obj_Tri1<stem> ... obj_Tri5<stem>, then
// obj_Cir1<stem> ... obj_Cir5<stem> (the ships themselves have no stem). A new family goes
// before End, with its one row in the kind table.
enum class Family {
    None, Ship, PressArea, MoveTo, Highlight, Shield, Repulser, RepulserCollision, DCannonRing, BoostEffect, End
};
inline constexpr int kFamilies = int(Family::End) - 1;  // None is none

// The match reset removes kinds in two rounds, before and after it zeroes the immunity
// timers; every other kind ends by itself.
enum class Reset { Keeps, First, Second };

struct KindInfo {
    std::string name;  // "obj_Cir4Shield"
    Family family = Family::None;
    Side side = Side::Tri;  // family members only
    int slot = 0;           // 1 to 5, family members only
    Reset reset = Reset::Keeps;
    std::vector<std::string> sprites;  // what it draws with, its own image first
    rt::KindId id = -1;
};

// Every object kind of the game, each named once. The kinds the match reset removes stand
// first, in the order it removes them.
const std::vector<KindInfo>& kindTable();

// The kind of that name. A name that is not in the table is a programming error and throws
// std::logic_error; kinds kept in statics are looked up at start-up, so a misspelt one stops
// the game before its first frame.
rt::KindId objectKind(std::string_view name);

// The n-th sprite the kind draws with, in its row's order (0: its own image). One the row
// does not give is a programming error and throws std::logic_error.
const std::string& kindSprite(rt::KindId id, std::size_t n = 0);

// A member of a per-ship family: familyKind(Family::Shield, Side::Cir, 4) is obj_Cir4Shield.
rt::KindId familyKind(Family family, Side side, int slot);
inline rt::KindId shipKind(Side side, int slot) { return familyKind(Family::Ship, side, slot); }

// What the table says of a kind; throws std::logic_error for a kind the game does not have.
const KindInfo& kindInfo(rt::KindId id);

// A kind for each side, indexed by Side: {obj_TriTarget, obj_CirTarget}.
using SidedKinds = std::array<rt::KindId, 2>;
inline SidedKinds sidedKinds(std::string_view tri, std::string_view cir) { return {objectKind(tri), objectKind(cir)}; }

// The kinds of the names, looked up once: a misspelt name stops the game at start-up when
// the result is kept in a static.
template <class Names>
std::vector<rt::KindId> kindsNamed(const Names& names) {
    std::vector<rt::KindId> out;
    for (const auto& n : names) out.push_back(objectKind(n));
    return out;
}

inline const char* sideName(Side side) { return side == Side::Tri ? "Tri" : "Cir"; }

}  // namespace zeppik
