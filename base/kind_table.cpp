#include <array>
#include <stdexcept>
#include <unordered_map>

#include "base/kinds.h"
#include "base/pilots.h"

namespace zeppik {

namespace {

// The sprites a kind draws with, its own image first; unused places stay null. In a family
// row "{side}" stands for Tri or Cir.
using Sprites = std::array<const char*, 12>;

// One row a kind, or a family stem that stands for ten kinds.
struct Row {
    const char* name;  // the object's name, or a family's stem
    Family family;
    Reset reset;
    Sprites sprites;
};

using F = Family;
using R = Reset;

constexpr Sprites kRocks = {"spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4", "spr_Asteroid5"};

// `first`, then the others.
constexpr Sprites with(const char* first, const Sprites& others) {
    Sprites out{first};
    for (std::size_t i = 0; i + 1 < out.size(); ++i) out[i + 1] = others[i];
    if (others.back()) throw "too many sprites for one kind";  // stops the compile
    return out;
}

// A pilot button: its porthole, with the pilot of that number inside.
constexpr Sprites pilotButton(int pilot) { return {"spr_PilotFrame", kPilotSprites[std::size_t(pilot - kFirstPilot)]}; }

// clang-format off
constexpr Row kRows[] = {
    // The match reset's first round, in its order.
    {"Highlight", F::Highlight, R::First, {"spr_MoveHighlight", "spr_AttackHighlight"}},
    {"PressArea", F::PressArea, R::First, {}},
    {"", F::Ship, R::First, kPilotSprites},  // by pilot number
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
    // Its second round, after the immunity timers are zeroed.
    {"obj_DCannonText", F::None, R::Second, {}},
    {"obj_ShieldText", F::None, R::Second, {}},
    {"obj_BoostText", F::None, R::Second, {}},
    {"obj_ShockwaveText", F::None, R::Second, {}},
    {"obj_InvincibilityText", F::None, R::Second, {}},
    {"obj_ShrinkText", F::None, R::Second, {}},
    {"obj_GrowText", F::None, R::Second, {}},
    {"obj_Player1MovementRange", F::None, R::Second, {"spr_Player1MovementRange"}},
    {"obj_Player2MovementRange", F::None, R::Second, {"spr_Player2MovementRange"}},
    {"obj_DCannonPU", F::None, R::Second, {"spr_DCannonPU"}},
    {"obj_BoostPU", F::None, R::Second, {"spr_BoostPU"}},
    {"obj_ShieldPU", F::None, R::Second, {"spr_ShieldPU"}},
    {"obj_ShrinkPU", F::None, R::Second, {"spr_ShrinkPU"}},
    {"obj_GrowPU", F::None, R::Second, {"spr_GrowPU"}},
    {"obj_ShockwavePU", F::None, R::Second, {"spr_ShockwavePU"}},
    {"obj_InvincibilityPU", F::None, R::Second, {"spr_InvincibilityPU"}},
    // The battle's kinds that end by themselves.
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
    // Every level button wears one face; level 21 cannot be chosen.
    {"obj_Level1", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level2", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level3", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level4", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level5", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level6", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level7", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level8", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level9", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level10", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level11", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level12", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level13", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level14", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level15", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level16", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level17", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level18", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level19", F::None, R::Keeps, {"spr_LevelButton"}},  {"obj_Level20", F::None, R::Keeps, {"spr_LevelButton"}},
    {"obj_Level21", F::None, R::Keeps, {"spr_LevelLocked"}},
    {"obj_Zeppik", F::None, R::Keeps, pilotButton(8)},   {"obj_Hamburger", F::None, R::Keeps, pilotButton(9)},
    {"obj_Taco", F::None, R::Keeps, pilotButton(10)},    {"obj_Cheese", F::None, R::Keeps, pilotButton(11)},
    {"obj_Cow", F::None, R::Keeps, pilotButton(12)},     {"obj_Fish", F::None, R::Keeps, pilotButton(13)},
    {"obj_Penguin", F::None, R::Keeps, pilotButton(14)}, {"obj_Bee", F::None, R::Keeps, pilotButton(15)},
    {"obj_Unicorn", F::None, R::Keeps, pilotButton(16)}, {"obj_Ghost", F::None, R::Keeps, pilotButton(17)},
    {"obj_Mouse", F::None, R::Keeps, pilotButton(18)},   {"obj_Octopus", F::None, R::Keeps, pilotButton(19)},
    // The toggles' rows do not all stand on their texts: Ship Count and Pickups sit 10 px
    // below theirs and Difficulty 20 px, so each row's pad has its own origin.
    {"obj_Music", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_Sound", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_GameType", F::None, R::Keeps, {"spr_OptionToggle"}},
    {"obj_ShipCount", F::None, R::Keeps, {"spr_OptionToggle10"}},
    {"obj_Pickup", F::None, R::Keeps, {"spr_OptionToggle10"}},
    {"obj_Difficulty", F::None, R::Keeps, {"spr_OptionToggle20"}},
};
// clang-format on

constexpr int kFamilies = int(F::BoostEffect) + 1;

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

struct Table {
    std::vector<KindInfo> kinds;
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<rt::KindId, std::size_t> byId;
    std::array<std::array<std::array<rt::KindId, kShipsPerSide>, 2>, kFamilies> families{};

    Table() {
        for (const Row& row : kRows) {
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

    rt::KindId add(KindInfo info) {
        info.id = rt::kindNamed(info.name);
        if (!byName.emplace(info.name, kinds.size()).second)
            throw std::logic_error("object kind " + info.name + " is listed twice");
        byId.emplace(info.id, kinds.size());
        kinds.push_back(std::move(info));
        return kinds.back().id;
    }
};

const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

const std::vector<KindInfo>& kindTable() { return table().kinds; }

rt::KindId objectKind(std::string_view name) {
    const Table& t = table();
    auto it = t.byName.find(std::string(name));
    if (it == t.byName.end()) throw std::logic_error("no object kind named '" + std::string(name) + "' in the game's kind table");
    return t.kinds[it->second].id;
}

rt::KindId familyKind(Family family, Side side, int slot) {
    if (family == F::None || slot < 1 || slot > kShipsPerSide)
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

const KindInfo& kindInfo(rt::KindId id) {
    const Table& t = table();
    auto it = t.byId.find(id);
    if (it == t.byId.end()) throw std::logic_error("object kind " + rt::kindName(id) + " is not the game's");
    return t.kinds[it->second];
}

}  // namespace zeppik
