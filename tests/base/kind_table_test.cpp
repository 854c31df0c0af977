// The closed table of object kinds, held against the names the rules give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/kinds.h"

namespace {

using zeppik::Family;
using zeppik::Reset;
using zeppik::Side;

// "obj_Tri1<stem> ... obj_Tri5<stem>, obj_Cir1<stem> ... obj_Cir5<stem>", as the rules list a family.
std::vector<std::string> tenOf(const std::string& stem) {
    std::vector<std::string> out;
    // The side loop is the outer one, so the five Tri names come before the five Cir names. The
    // order matters because kFirstRound is compared position by position. With "Shield" the result
    // runs obj_Tri1Shield to obj_Tri5Shield, then obj_Cir1Shield to obj_Cir5Shield; with an empty
    // stem it is the bare ship names, obj_Tri1 to obj_Cir5.
    for (const char* side : {"Tri", "Cir"})
        for (int slot = 1; slot <= 5; ++slot) out.push_back(std::string("obj_") + side + std::to_string(slot) + stem);
    return out;
}

// Joins the lists in argument order and keeps repeats, so families from tenOf and literal name
// lists can be mixed in one expression. For kFirstRound that makes nine families of ten, the eight
// single objects and the two shockwaves: 100 names.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Filters the table without sorting it, so the result carries the table's own row order. That lets
// the caller check the order of a round as well as its members.
std::vector<std::string> namesOf(Reset round) {
    std::vector<std::string> out;
    for (const zeppik::KindInfo& k : zeppik::kindTable())
        if (k.reset == round) out.push_back(k.name);
    return out;
}

// The match reset's two rounds, kind after kind, as the rules give them.
const std::vector<std::string> kFirstRound = concat({
    tenOf("Highlight"), tenOf("PressArea"), tenOf(""),
    {"obj_Meteor1", "obj_Meteor2", "obj_BackgroundMeteor", "obj_Planet", "obj_Phazes", "obj_Explosion",
     "obj_Background", "obj_Timer"},
    tenOf("MoveTo"), {"obj_TriShockwave", "obj_CirShockwave"}, tenOf("DCannonRing"), tenOf("BoostEffect"),
    tenOf("Shield"), tenOf("Repulser"), tenOf("RepulserCollision"),
});
// Position counts here too: moving a name within this list, or its row within the table, fails the
// comparison even when the set of names stays the same.
const std::vector<std::string> kSecondRound = {
    "obj_DCannonText", "obj_ShieldText", "obj_BoostText", "obj_ShockwaveText", "obj_InvincibilityText",
    "obj_ShrinkText", "obj_GrowText", "obj_Player1MovementRange", "obj_Player2MovementRange", "obj_DCannonPU",
    "obj_BoostPU", "obj_ShieldPU", "obj_ShrinkPU", "obj_GrowPU", "obj_ShockwavePU", "obj_InvincibilityPU",
};
// Everything else the rules name, which ends by itself.
const std::vector<std::string> kKept = {
    "obj_Moon", "obj_TriLazer", "obj_DTriLazer", "obj_CirLazer", "obj_DCirLazer", "obj_AILazer", "obj_AIDLazer",
    "obj_RLazer", "obj_DRLazer", "obj_TriTarget", "obj_CirTarget", "obj_Ping", "obj_ShieldFragment", "obj_MSDebris",
    "obj_MeteorExplosion", "obj_MSExplosion", "obj_TriExplosion", "obj_CirExplosion", "obj_Logo", "obj_Init",
    "obj_TitleScreen", "obj_LevelSelect", "obj_OnePlayer", "obj_TwoPlayer", "obj_Skirmish", "obj_Options",
    "obj_Credits", "obj_Back", "obj_Level1", "obj_Level2", "obj_Level3", "obj_Level4", "obj_Level5", "obj_Level6",
    "obj_Level7", "obj_Level8", "obj_Level9", "obj_Level10", "obj_Level11", "obj_Level12", "obj_Level13",
    "obj_Level14", "obj_Level15", "obj_Level16", "obj_Level17", "obj_Level18", "obj_Level19", "obj_Level20",
    "obj_Level21", "obj_Zeppik", "obj_Hamburger", "obj_Taco", "obj_Cheese", "obj_Cow", "obj_Fish", "obj_Penguin",
    "obj_Bee", "obj_Unicorn", "obj_Ghost", "obj_Mouse", "obj_Octopus", "obj_Music", "obj_Sound", "obj_GameType",
    "obj_ShipCount", "obj_Pickup", "obj_Difficulty",
};

// Both sides are vectors, so equality needs the same length and the same name at each index. A new
// kind that takes part in a round must be added at the matching place in its list above.
TEST(KindTable, MatchResetRoundsAreTheRulesKindsInTheRulesOrder) {
    EXPECT_EQ(namesOf(Reset::First), kFirstRound);
    EXPECT_EQ(namesOf(Reset::Second), kSecondRound);
}

TEST(KindTable, HoldsEveryKindTheRulesNameAndNothingElse) {
    // Merging into a set drops order and repeats, so this comparison is about membership alone.
    const std::set<std::string> rules = [] {
        std::set<std::string> all;
        for (const auto* list : {&kFirstRound, &kSecondRound, &kKept}) all.insert(list->begin(), list->end());
        return all;
    }();
    std::set<std::string> table;
    // insert reports false in second when the name is already present, which is how two rows with
    // one name are caught; the set comparison below could not show it.
    for (const zeppik::KindInfo& k : zeppik::kindTable()) EXPECT_TRUE(table.insert(k.name).second) << k.name << " twice";
    EXPECT_EQ(table, rules);
    // Compares the number of kept kinds, not their order. It also catches a name listed twice in
    // kKept, or in kKept and a round as well, which the merged set would hide.
    EXPECT_EQ(namesOf(Reset::Keeps).size(), kKept.size());
}

TEST(KindTable, AnUnknownNameIsAProgrammingError) {
    // The correctly spelled name is the control for the next two lines: one differs from a real
    // name only in the case of its last letter, the other lacks its final letter. Lookup therefore
    // has to match the whole name exactly.
    EXPECT_NO_THROW(zeppik::objectKind("obj_ShieldPU"));
    EXPECT_THROW(zeppik::objectKind("obj_ShieldPu"), std::logic_error);
    EXPECT_THROW(zeppik::objectKind("obj_Player2MovementRang"), std::logic_error);
    EXPECT_THROW(zeppik::objectKind(""), std::logic_error);
    // Goes in by id instead of by name, so kindInfo is held to the same rule as objectKind.
    EXPECT_THROW(zeppik::kindInfo(rt::kindNamed("obj_NotOfTheGame")), std::logic_error);
}

TEST(KindTable, FamilyMembersCarryTheirSideAndSlot) {
    struct Case {
        Family family;
        Side side;
        int slot;
        const char* name;
    };
    // The cases take in slots 1 and 5 on both sides, the two ends of the range, plus one slot in
    // between.
    for (const Case& c : {Case{Family::Shield, Side::Cir, 4, "obj_Cir4Shield"},
                          Case{Family::Ship, Side::Tri, 1, "obj_Tri1"},
                          Case{Family::Ship, Side::Cir, 5, "obj_Cir5"},
                          Case{Family::RepulserCollision, Side::Tri, 5, "obj_Tri5RepulserCollision"},
                          Case{Family::MoveTo, Side::Cir, 1, "obj_Cir1MoveTo"}}) {
        // Checks the mapping in both directions: Shield, Cir and 4 must give the same id as the
        // name obj_Cir4Shield, and the row found by that id must give back the same family, side
        // and slot.
        const rt::KindId id = zeppik::familyKind(c.family, c.side, c.slot);
        EXPECT_EQ(id, zeppik::objectKind(c.name));
        const zeppik::KindInfo& info = zeppik::kindInfo(id);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.family, c.family);
        EXPECT_EQ(info.side, c.side);
        EXPECT_EQ(info.slot, c.slot);
    }
    // Slots count from 1 to 5, so 0 and 6 are the nearest values outside. Family::None is refused
    // even with a valid slot.
    EXPECT_THROW(zeppik::familyKind(Family::Shield, Side::Tri, 0), std::logic_error);
    EXPECT_THROW(zeppik::familyKind(Family::Shield, Side::Tri, 6), std::logic_error);
    EXPECT_THROW(zeppik::familyKind(Family::None, Side::Tri, 1), std::logic_error);
}

// What each kind draws with, as its row gives it: family rows by side, several sprites where
// an object picks among them.
TEST(KindTable, KindsDrawWithTheSpritesOfTheirRows) {
    using Names = std::vector<std::string>;
    // The order inside each list is part of the expectation, because kindSprite picks by index:
    // for obj_Tri3Highlight, 0 is spr_MoveHighlight and 1 is spr_AttackHighlight.
    const std::pair<const char*, Names> cases[] = {
        {"obj_Tri2Shield", {"spr_TriShield"}},
        {"obj_Cir4Shield", {"spr_CirShield"}},
        {"obj_Cir5RepulserCollision", {"spr_CirRepulserField"}},
        {"obj_Tri1Repulser", {"spr_TriRepulser"}},
        {"obj_Tri3Highlight", {"spr_MoveHighlight", "spr_AttackHighlight"}},
        {"obj_Cir1", {"spr_Zeppik", "spr_Hamburger", "spr_Taco", "spr_Cheese", "spr_Cow", "spr_Fish", "spr_Penguin",
                      "spr_Bee", "spr_Unicorn", "spr_Ghost", "spr_Mouse", "spr_Octopus"}},
        {"obj_Meteor2", {"spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4", "spr_Asteroid5"}},
        {"obj_BackgroundMeteor",
         {"spr_BackgroundMeteor", "spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4", "spr_Asteroid5"}},
        {"obj_TitleScreen", {"spr_TitleScreen", "spr_Background1", "spr_Moon", "spr_Planet"}},
        {"obj_Planet", {"spr_BattlePlanet"}},
        {"obj_Moon", {"spr_BattleMoon"}},
        {"obj_Octopus", {"spr_PilotFrame", "spr_Octopus"}},
        {"obj_Zeppik", {"spr_PilotFrame", "spr_Zeppik"}},
        {"obj_Level1", {"spr_LevelButton"}},
        {"obj_Level9", {"spr_LevelButton"}},
        {"obj_Level10", {"spr_LevelButton"}},
        {"obj_Level20", {"spr_LevelButton"}},
        {"obj_Level21", {"spr_LevelLocked"}},
        {"obj_GameType", {"spr_OptionToggle"}},
        {"obj_Pickup", {"spr_OptionToggle10"}},
        {"obj_Difficulty", {"spr_OptionToggle20"}},
        {"obj_InvincibilityPU", {"spr_InvincibilityPU"}},
        {"obj_DRLazer", {"spr_DRLazer"}},
        {"obj_Phazes", {}},
        {"obj_Tri4PressArea", {}},
    };
    for (const auto& [kind, sprites] : cases) {
        // Adds the kind's name to any failure below; the assertions in this loop do not name it
        // themselves.
        SCOPED_TRACE(kind);
        const rt::KindId id = zeppik::objectKind(kind);
        for (std::size_t n = 0; n < sprites.size(); ++n) EXPECT_EQ(zeppik::kindSprite(id, n), sprites[n]);
        // The loop above looks only at the expected indices, so a row with an extra sprite at its
        // end would get through it; comparing the whole lists does not allow that.
        EXPECT_EQ(zeppik::kindInfo(id).sprites, sprites);
        // The index one past the end must throw. For obj_Cir1 with twelve sprites that is index
        // 12; for obj_Phazes, which has none, it is already index 0.
        EXPECT_THROW(zeppik::kindSprite(id, sprites.size()), std::logic_error);
    }
}

}  // namespace
