#include <array>
#include <stdexcept>
#include <unordered_map>

#include "base/kinds.h"
#include "base/pilots.h"
#include "base/powerup_kinds.h"

namespace zeppik {

namespace {

// The sprites a kind draws with, its own image first; unused places stay null. In a family
// row "{side}" stands for Tri or Cir. A ship draws with every pilot, more than any other kind.
using Sprites = std::array<const char*, kPilots>;

// One row a kind, or a family stem that stands for ten kinds.
struct Row {
    const char* name;  // the object's name, or a family's stem
    Family family;
    Reset reset;
    Sprites sprites;
};

using F = Family;
using R = Reset;
using K = PowerUpKind;

constexpr Sprites kRocks = {"spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4", "spr_Asteroid5"};

// `first`, then the others.
constexpr Sprites with(const char* first, const Sprites& others) {
    Sprites out{first};
    for (std::size_t i = 0; i + 1 < out.size(); ++i) out[i + 1] = others[i];
    if (others.back()) throw "too many sprites for one kind";  // stops the compile
    return out;
}

// Every pilot's sprite, by pilot number.
constexpr Sprites everyPilot() {
    Sprites out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kPilotSprites[i];
    return out;
}

// clang-format off
// The match reset's first round, in its order.
constexpr Row kFirstRound[] = {
    {"Highlight", F::Highlight, R::First, {"spr_MoveHighlight", "spr_AttackHighlight"}},
    {"PressArea", F::PressArea, R::First, {}},
    {"", F::Ship, R::First, everyPilot()},  // by pilot number
    {"obj_Meteor1", F::None, R::First, kRocks},
    {"obj_Meteor2", F::None, R::First, kRocks},
    {"obj_BackgroundMeteor", F::None, R::First, with("spr_BackgroundMeteor", kRocks)},  // or a dark rock
    {"obj_Planet", F::None, R::First, {"spr_BattlePlanet"}},  // takes its moon along
    {"obj_Phazes", F::None, R::First, {}},
    {"obj_Explosion", F::None, R::First, {}},
    {"obj_Background", F::None, R::First, {"spr_Background1"}},
    {"obj_Timer", F::None, R::First, {"spr_Timer"}},
    {"MoveTo", F::MoveTo, R::First, {"spr_{side}MoveTo"}},
    {"obj_TriShockwave", F::None, R::First, {"spr_TriShockwave"}},
    {"obj_CirShockwave", F::None, R::First, {"spr_CirShockwave"}},
    {"DCannonRing", F::DCannonRing, R::First, {"spr_{side}DCannonRing"}},
    {"BoostEffect", F::BoostEffect, R::First, {"spr_{side}BoostEffect"}},
    {"Shield", F::Shield, R::First, {"spr_{side}Shield"}},
    {"Repulser", F::Repulser, R::First, {"spr_{side}Repulser"}},
    {"RepulserCollision", F::RepulserCollision, R::First, {"spr_{side}RepulserField"}},
};

// Its second round, after the immunity timers are zeroed: the captions, the movement ranges,
// then the pickups, the power-ups each in the round's own order.
constexpr PowerUpKind kCaptionsRemoved[] = {
    K::DCannon, K::Shield, K::Boost, K::Shockwave, K::Invincibility, K::Shrink, K::Grow};
constexpr Row kMovementRanges[] = {
    {"obj_Player1MovementRange", F::None, R::Second, {"spr_Player1MovementRange"}},
    {"obj_Player2MovementRange", F::None, R::Second, {"spr_Player2MovementRange"}},
};
constexpr PowerUpKind kPickupsRemoved[] = {
    K::DCannon, K::Boost, K::Shield, K::Shrink, K::Grow, K::Shockwave, K::Invincibility};
static_assert(eachKindOnce(kCaptionsRemoved), "the reset's order of captions kCaptionsRemoved needs each PowerUpKind once");
static_assert(eachKindOnce(kPickupsRemoved), "the reset's order of pickups kPickupsRemoved needs each PowerUpKind once");

// The kinds that end by themselves: the battle's, the long-lived controllers and the start-up
// objects, and the front end's, up to its level and pilot buttons.
constexpr Row kKept[] = {
    {"obj_Moon", F::None, R::Keeps, {"spr_BattleMoon"}},
    {"obj_TriLazer", F::None, R::Keeps, {"spr_TriLazer"}},
    {"obj_DTriLazer", F::None, R::Keeps, {"spr_DTriLazer"}},
    {"obj_CirLazer", F::None, R::Keeps, {"spr_CirLazer"}},
    {"obj_DCirLazer", F::None, R::Keeps, {"spr_DCirLazer"}},
    {"obj_AILazer", F::None, R::Keeps, {"spr_AILazer"}},
    {"obj_AIDLazer", F::None, R::Keeps, {"spr_AIDLazer"}},
    {"obj_RLazer", F::None, R::Keeps, {"spr_RLazer"}},
    {"obj_DRLazer", F::None, R::Keeps, {"spr_DRLazer"}},
    {"obj_TriTarget", F::None, R::Keeps, {"spr_TriTarget"}},
    {"obj_CirTarget", F::None, R::Keeps, {"spr_CirTarget"}},
    {"obj_Ping", F::None, R::Keeps, {"spr_Ping"}},
    {"obj_ShieldFragment", F::None, R::Keeps, {"spr_ShieldFragment"}},
    {"obj_MSDebris", F::None, R::Keeps, {"spr_MSDebris"}},
    {"obj_MeteorExplosion", F::None, R::Keeps, {}},
    {"obj_MSExplosion", F::None, R::Keeps, {}},
    {"obj_TriExplosion", F::None, R::Keeps, {}},
    {"obj_CirExplosion", F::None, R::Keeps, {}},
    // The long-lived controllers and the start-up objects.
    {"obj_Logo", F::None, R::Keeps, {"spr_Logo"}},
    {"obj_Init", F::None, R::Keeps, {}},
    // Its touch area (the whole screen), then the backdrop, moon and planet it draws.
    {"obj_TitleScreen", F::None, R::Keeps, {"spr_TitleScreen", "spr_Background1", "spr_Moon", "spr_Planet"}},
    {"obj_LevelSelect", F::None, R::Keeps, {}},
    // The front end's buttons.
    {"obj_OnePlayer", F::None, R::Keeps, {"spr_MenuButton"}},
    {"obj_TwoPlayer", F::None, R::Keeps, {"spr_MenuButton"}},
    {"obj_Skirmish", F::None, R::Keeps, {"spr_MenuButton"}},
    {"obj_Options", F::None, R::Keeps, {"spr_MenuButton"}},
    {"obj_Credits", F::None, R::Keeps, {"spr_MenuButton"}},
    {"obj_Back", F::None, R::Keeps, {"spr_BackButton"}},
};

// After the level and pilot buttons, the toggles. Their rows do not all stand on their texts:
// Ship Count and Pickups sit 10 px below theirs and Difficulty 20 px, so each row's pad has its
// own origin.
constexpr Row kToggles[] = {
    {"obj_Music", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_Sound", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_GameType", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_ShipCount", F::None, R::Keeps, {"spr_OptionToggle10"}},
    {"obj_Pickup", F::None, R::Keeps, {"spr_OptionToggle10"}},
    {"obj_Difficulty", F::None, R::Keeps, {"spr_OptionToggle20"}},
};
// clang-format on

// Whether every family has its one row, among the rows written out above.
template <std::size_t N>
constexpr int rowsOf(Family family, const Row (&rows)[N]) {
    int n = 0;
    for (const Row& row : rows) n += row.family == family;
    return n;
}
constexpr bool oneRowEachFamily() {
    for (int f = 1; f <= kFamilies; ++f) {
        const auto family = Family(f);
        if (rowsOf(family, kFirstRound) + rowsOf(family, kMovementRanges) + rowsOf(family, kKept) +
                rowsOf(family, kToggles) != 1)
            return false;
    }
    return true;
}
static_assert(oneRowEachFamily(), "the kind table needs one row for each Family");

std::vector<std::string> spritesOf(const Row& row, Side side) {
    std::vector<std::string> out;
    for (const char* name : row.sprites) {
        if (!name) break;
        std::string s = name;
        if (const std::size_t at = s.find("{side}"); at != std::string::npos) s.replace(at, 6, sideName(side));
        out.push_back(std::move(s));
    }
    return out;
}

// The table in its order: the reset's two rounds, then the kinds that end by themselves.
struct Table {
    std::vector<KindInfo> kinds;
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<rt::KindId, std::size_t> byId;
    std::array<std::array<std::array<rt::KindId, kShipsPerSide>, 2>, kFamilies + 1> families{};

    Table() {
        addRows(kFirstRound);
        for (PowerUpKind k : kCaptionsRemoved) add({captionName(k), F::None, Side::Tri, 0, R::Second, {}});
        addRows(kMovementRanges);
        for (PowerUpKind k : kPickupsRemoved) add({pickupName(k), F::None, Side::Tri, 0, R::Second, {pickupSprite(k)}});
        addRows(kKept);
        // Every level button wears one face; the last level's, the mothership's, cannot be chosen.
        for (int level = 1; level <= kLevels; ++level)
            add({"obj_Level" + std::to_string(level), F::None, Side::Tri, 0, R::Keeps,
                 {level < kLevels ? "spr_LevelButton" : "spr_LevelLocked"}});
        // A pilot button: its porthole, with the pilot of that number inside.
        for (int pilot = kFirstPilot; pilot <= kLastPilot; ++pilot)
            add({pilotButtonName(pilot), F::None, Side::Tri, 0, R::Keeps, {"spr_PilotFrame", pilotSprite(pilot)}});
        addRows(kToggles);
    }

    template <std::size_t N>
    void addRows(const Row (&rows)[N]) {
        for (const Row& row : rows) {
            if (row.family == F::None) {
                add({row.name, F::None, Side::Tri, 0, row.reset, spritesOf(row, Side::Tri)});
                continue;
            }
            for (Side side : {Side::Tri, Side::Cir})
                for (int slot = 1; slot <= kShipsPerSide; ++slot) {
                    const rt::KindId id = add({std::string("obj_") + sideName(side) + std::to_string(slot) + row.name,
                                               row.family, side, slot, row.reset, spritesOf(row, side)});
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
    if (family == F::None || family == F::End || slot < 1 || slot > kShipsPerSide)
        throw std::logic_error("no ship family member " + std::string(sideName(side)) + std::to_string(slot));
    return table().families[std::size_t(family)][std::size_t(side)][std::size_t(slot - 1)];
}

const std::string& kindSprite(rt::KindId id, std::size_t n) {
    const KindInfo& info = kindInfo(id);
    if (n >= info.sprites.size())
        throw std::logic_error("object kind " + info.name + " has no sprite " + std::to_string(n) +
                               " in the kind table");
    return info.sprites[n];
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
