/*
 * Expands a compact list of rows into the full set of object kinds and answers lookups by name, by
 * id, and by family, side and slot. A plain row yields one kind and a family row yields ten; each
 * gets its id from the runtime and is entered in the indexes. This happens once, on first use, and
 * the result is shared and read-only from then on. Row order matters, because kindTable() hands
 * the kinds out in it. An unknown name or id, or a slot out of range, ends in std::logic_error.
 */
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "base/kinds.h"

namespace zeppik {

namespace {

// One row a kind, or a family stem that stands for ten kinds.
struct Row {
    const char* name;  // the object's name, or a family's stem
    Family family;
    // For a family row this applies to all ten kinds made from it.
    Reset reset;
};

using F = Family;
using R = Reset;

// clang-format off
constexpr Row kRows[] = {
    // The match reset's first round, in its order.
    {"Highlight", F::Highlight, R::First},
    {"PressArea", F::PressArea, R::First},
    {"", F::Ship, R::First},
    {"obj_Meteor1", F::None, R::First},
    {"obj_Meteor2", F::None, R::First},
    {"obj_BackgroundMeteor", F::None, R::First},
    {"obj_Planet", F::None, R::First},  // takes its moon along
    {"obj_Phazes", F::None, R::First},
    {"obj_Explosion", F::None, R::First},
    {"obj_Background", F::None, R::First},
    {"obj_Timer", F::None, R::First},
    {"MoveTo", F::MoveTo, R::First},
    {"obj_TriShockwave", F::None, R::First},
    {"obj_CirShockwave", F::None, R::First},
    {"DCannonRing", F::DCannonRing, R::First},
    {"BoostEffect", F::BoostEffect, R::First},
    {"Shield", F::Shield, R::First},
    {"Repulser", F::Repulser, R::First},
    {"RepulserCollision", F::RepulserCollision, R::First},
    // Its second round, after the immunity timers are zeroed.
    {"obj_DCannonText", F::None, R::Second},
    {"obj_ShieldText", F::None, R::Second},
    {"obj_BoostText", F::None, R::Second},
    {"obj_ShockwaveText", F::None, R::Second},
    {"obj_InvincibilityText", F::None, R::Second},
    {"obj_ShrinkText", F::None, R::Second},
    {"obj_GrowText", F::None, R::Second},
    {"obj_Player1MovementRange", F::None, R::Second},
    {"obj_Player2MovementRange", F::None, R::Second},
    {"obj_DCannonPU", F::None, R::Second},
    {"obj_BoostPU", F::None, R::Second},
    {"obj_ShieldPU", F::None, R::Second},
    {"obj_ShrinkPU", F::None, R::Second},
    {"obj_GrowPU", F::None, R::Second},
    {"obj_ShockwavePU", F::None, R::Second},
    {"obj_InvincibilityPU", F::None, R::Second},
    // The battle's kinds that end by themselves.
    {"obj_Moon", F::None, R::Keeps},
    {"obj_TriLazer", F::None, R::Keeps},
    {"obj_DTriLazer", F::None, R::Keeps},
    {"obj_CirLazer", F::None, R::Keeps},
    {"obj_DCirLazer", F::None, R::Keeps},
    {"obj_AILazer", F::None, R::Keeps},
    {"obj_AIDLazer", F::None, R::Keeps},
    {"obj_RLazer", F::None, R::Keeps},
    {"obj_DRLazer", F::None, R::Keeps},
    {"obj_TriTarget", F::None, R::Keeps},
    {"obj_CirTarget", F::None, R::Keeps},
    {"obj_Ping", F::None, R::Keeps},
    {"obj_ShieldFragment", F::None, R::Keeps},
    {"obj_MSDebris", F::None, R::Keeps},
    {"obj_MeteorExplosion", F::None, R::Keeps},
    {"obj_MSExplosion", F::None, R::Keeps},
    {"obj_TriExplosion", F::None, R::Keeps},
    {"obj_CirExplosion", F::None, R::Keeps},
    // The long-lived controllers and the start-up objects.
    {"obj_Logo", F::None, R::Keeps},
    {"obj_Init", F::None, R::Keeps},
    {"obj_TitleScreen", F::None, R::Keeps},
    {"obj_LevelSelect", F::None, R::Keeps},
    // The front end's buttons.
    {"obj_OnePlayer", F::None, R::Keeps},
    {"obj_TwoPlayer", F::None, R::Keeps},
    {"obj_Skirmish", F::None, R::Keeps},
    {"obj_Options", F::None, R::Keeps},
    {"obj_Credits", F::None, R::Keeps},
    {"obj_Back", F::None, R::Keeps},
    {"obj_Level1", F::None, R::Keeps},  {"obj_Level2", F::None, R::Keeps},  {"obj_Level3", F::None, R::Keeps},
    {"obj_Level4", F::None, R::Keeps},  {"obj_Level5", F::None, R::Keeps},  {"obj_Level6", F::None, R::Keeps},
    {"obj_Level7", F::None, R::Keeps},  {"obj_Level8", F::None, R::Keeps},  {"obj_Level9", F::None, R::Keeps},
    {"obj_Level10", F::None, R::Keeps}, {"obj_Level11", F::None, R::Keeps}, {"obj_Level12", F::None, R::Keeps},
    {"obj_Level13", F::None, R::Keeps}, {"obj_Level14", F::None, R::Keeps}, {"obj_Level15", F::None, R::Keeps},
    {"obj_Level16", F::None, R::Keeps}, {"obj_Level17", F::None, R::Keeps}, {"obj_Level18", F::None, R::Keeps},
    {"obj_Level19", F::None, R::Keeps}, {"obj_Level20", F::None, R::Keeps}, {"obj_Level21", F::None, R::Keeps},
    {"obj_Zeppik", F::None, R::Keeps},  {"obj_Hamburger", F::None, R::Keeps}, {"obj_Taco", F::None, R::Keeps},
    {"obj_Cheese", F::None, R::Keeps},  {"obj_Cow", F::None, R::Keeps},       {"obj_Fish", F::None, R::Keeps},
    {"obj_Penguin", F::None, R::Keeps}, {"obj_Bee", F::None, R::Keeps},       {"obj_Unicorn", F::None, R::Keeps},
    {"obj_Ghost", F::None, R::Keeps},   {"obj_Mouse", F::None, R::Keeps},     {"obj_Octopus", F::None, R::Keeps},
    {"obj_Music", F::None, R::Keeps},
    {"obj_Sound", F::None, R::Keeps},
    {"obj_GameType", F::None, R::Keeps},
    {"obj_ShipCount", F::None, R::Keeps},
    {"obj_Pickup", F::None, R::Keeps},
    {"obj_Difficulty", F::None, R::Keeps},
};
// clang-format on

constexpr int kFamilies = int(F::BoostEffect) + 1;

// The two maps hold positions in `kinds` rather than pointers, so they stay right while the vector
// reallocates during the build.
struct Table {
    std::vector<KindInfo> kinds;
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<rt::KindId, std::size_t> byId;
    // Ids by family, side and slot - 1. The first dimension is sized from BoostEffect, so that
    // must stay the last Family enumerator. A family without a row in kRows would leave its cells
    // at 0, which familyKind() cannot tell from a real id.
    std::array<std::array<std::array<rt::KindId, kShipsPerSide>, 2>, kFamilies> families{};

    Table() {
        for (const Row& row : kRows) {
            if (row.family == F::None) {
                // Side::Tri is only a filler here; slot 0 marks a kind that belongs to no ship.
                add({row.name, F::None, Side::Tri, 0, row.reset});
                continue;
            }
            // Tri 1 to 5, then Cir 1 to 5, the same order as eachSlot(). The row "Shield" thus
            // gives obj_Tri1Shield first and obj_Cir5Shield last.
            for (Side side : {Side::Tri, Side::Cir})
                for (int slot = 1; slot <= kShipsPerSide; ++slot) {
                    const rt::KindId id = add({std::string("obj_") + sideName(side) + std::to_string(slot) + row.name,
                                               row.family, side, slot, row.reset});
                    families[std::size_t(row.family)][std::size_t(side)][std::size_t(slot - 1)] = id;
                }
        }
    }

    // Takes the kind by value, fills in its id and appends it. Both maps are given kinds.size()
    // before the push, which is the position the kind is about to take.
    rt::KindId add(KindInfo info) {
        info.id = rt::kindNamed(info.name);
        // emplace() leaves an existing entry alone and reports false, so a repeated name, even one
        // spelled out by a family row, stops the build.
        if (!byName.emplace(info.name, kinds.size()).second)
            throw std::logic_error("object kind " + info.name + " is listed twice");
        byId.emplace(info.id, kinds.size());
        kinds.push_back(std::move(info));
        // `info` has been moved from by now, so the id is read from the stored copy.
        return kinds.back().id;
    }
};

// A function-local static is built on the first call, so statics in other source files can look
// kinds up during start-up whatever order they are initialised in.
const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

// Families appear expanded in place: Highlight fills positions 0 to 9, PressArea 10 to 19, the
// ships 20 to 29, and obj_Meteor1 stands at 30.
const std::vector<KindInfo>& kindTable() { return table().kinds; }

// The map is keyed by std::string, so each call builds a temporary string and hashes it; code that
// runs every frame does better to keep the id.
rt::KindId objectKind(std::string_view name) {
    const Table& t = table();
    auto it = t.byName.find(std::string(name));
    if (it == t.byName.end()) throw std::logic_error("no object kind named '" + std::string(name) + "' in the game's kind table");
    return t.kinds[it->second].id;
}

rt::KindId familyKind(Family family, Side side, int slot) {
    // Slots count from 1, so slot 0 would wrap to a huge index below. Family::None has no members
    // and its cells are never filled.
    if (family == F::None || slot < 1 || slot > kShipsPerSide)
        throw std::logic_error("no ship family member " + std::string(sideName(side)) + std::to_string(slot));
    // For Shield, Cir, 4 this reads families[5][1][3].
    return table().families[std::size_t(family)][std::size_t(side)][std::size_t(slot - 1)];
}

// The reference stays valid for the rest of the program's normal run, since `kinds` no longer
// changes once the table is built.
const KindInfo& kindInfo(rt::KindId id) {
    const Table& t = table();
    auto it = t.byId.find(id);
    if (it == t.byId.end()) throw std::logic_error("object kind " + rt::kindName(id) + " is not the game's");
    return t.kinds[it->second];
}

}  // namespace zeppik
