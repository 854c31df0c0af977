// The match reset: the pilot clash rule, the per-ship globals, the phase, and the kinds it
// removes, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/kinds.h"
#include "flow/level_init.h"
#include "tests/support/game_harness.h"
#include "tests/support/match.h"
#include "tests/support/probe.h"

namespace {

using testing_support::GameHarness;
using testing_support::startMatch;
using testing_support::Probe;
using zeppik::Side;

// Each row holds the two picks and then the two pilots expected in play. Player 1 keeps the pick,
// and only an equal pick moves player 2: to 9, or to 8 when the shared pick is 9. So 12 and 12
// become 12 and 9, while 10 and 14 stay.
TEST(MatchReset, PilotClashRule) {
    const int cases[][4] = {{12, 12, 12, 9}, {9, 9, 9, 8}, {8, 8, 8, 9}, {10, 14, 10, 14}, {0, 0, 0, 9}};
    for (const auto& c : cases) {
        GameHarness h;
        startMatch(h, {.pilot1 = c[0], .pilot2 = c[1]});
        EXPECT_EQ(h.g().Player1Character, c[2]);
        EXPECT_EQ(h.g().Player2Character, c[3]);
    }
}

TEST(MatchReset, ClearsPowerUpsAndImmunitySetsTheMovementPhaseLeavesTheRest) {
    GameHarness h;
    zeppik::GameState& g = h.g();
    zeppik::eachSlot([&](Side side, int slot) {
        zeppik::ShipGlobals& s = g.ship(side, slot);
        s.DCannon = s.Boost = s.Shrink = s.Grow = 1;
        s.RepulserTimer = 700;
        s.select = s.moveto = 1;
    });
    // The phase flags start opposite to what the reset must leave, so a reset that skipped them
    // would show.
    g.Player1Attack = g.Player2Attack = 1;
    g.Player1Movement = g.Player2Movement = 0;
    g.victory = g.defeat = 1;
    g.Level[7] = 1;
    g.OnePlayer = 1;
    g.ShipCount = 3;
    g.rhspeed = 4.5;
    // No frame runs between this call and the checks, so what they see is the work of the reset
    // alone.
    zeppik::LevelInit(h.game());
    zeppik::eachSlot([&](Side side, int slot) {
        const zeppik::ShipGlobals& s = g.ship(side, slot);
        // The values set above are all positive, so a single one left behind would lift the sum
        // above zero.
        EXPECT_EQ(s.DCannon + s.Boost + s.Shrink + s.Grow + s.RepulserTimer, 0);
        // Each ship's creation clears its own order flags; the reset leaves them.
        EXPECT_EQ(s.select, 1);
        EXPECT_EQ(s.moveto, 1);
    });
    EXPECT_EQ(g.Player1Movement, 1);
    EXPECT_EQ(g.Player2Movement, 1);
    EXPECT_EQ(g.Player1Attack, 0);
    EXPECT_EQ(g.Player2Attack, 0);
    // Both outcome flags are still 1: LevelInit does not clear them, so that falls to the code
    // that handles the outcome.
    EXPECT_EQ(g.victory + g.defeat, 2);
    EXPECT_EQ(g.Level[7], 1);
    EXPECT_EQ(g.OnePlayer, 1);
    EXPECT_EQ(g.ShipCount, 3);
    EXPECT_EQ(g.rhspeed, 4.5);
}

// Builds a kind's name the way the rules list a family: obj_Tri1<stem> ... obj_Cir5<stem>.
std::vector<std::string> tenOf(const std::string& stem) {
    // An empty stem yields the ships themselves. The five Tri names come before the five Cir
    // names, which matters because the removal test compares its list element by element.
    std::vector<std::string> out;
    for (const char* side : {"Tri", "Cir"})
        for (int slot = 1; slot <= 5; ++slot) out.push_back(std::string("obj_") + side + std::to_string(slot) + stem);
    return out;
}

TEST(MatchReset, RemovesEveryKindOfALevelInTheRulesOrderAndLeavesWhatEndsByItself) {
    std::vector<std::string> order;
    for (const auto& part : std::vector<std::vector<std::string>>{
             tenOf("Highlight"), tenOf("PressArea"), tenOf(""),
             {"obj_Meteor1", "obj_Meteor2", "obj_BackgroundMeteor", "obj_Planet", "obj_Phazes", "obj_Explosion",
              "obj_Background", "obj_Timer"},
             tenOf("MoveTo"), {"obj_TriShockwave", "obj_CirShockwave"}, tenOf("DCannonRing"), tenOf("BoostEffect"),
             tenOf("Shield"), tenOf("Repulser"), tenOf("RepulserCollision"),
             {"obj_DCannonText", "obj_ShieldText", "obj_BoostText", "obj_ShockwaveText", "obj_InvincibilityText",
              "obj_ShrinkText", "obj_GrowText", "obj_Player1MovementRange", "obj_Player2MovementRange",
              "obj_DCannonPU", "obj_BoostPU", "obj_ShieldPU", "obj_ShrinkPU", "obj_GrowPU", "obj_ShockwavePU",
              "obj_InvincibilityPU"}})
        order.insert(order.end(), part.begin(), part.end());
    // obj_Moon survives here because the planet is only a Probe; a real planet takes its moon
    // along when destroyed. obj_LevelSelect has to outlive the reset, since it shows the next
    // level's card.
    const std::vector<std::string> kept = {"obj_TriLazer", "obj_DRLazer", "obj_TriTarget", "obj_Ping",
                                           "obj_ShieldFragment", "obj_MSDebris", "obj_Moon", "obj_LevelSelect"};
    GameHarness h;
    std::vector<std::string> destroyed;
    // Created in reverse, so the removal order cannot come from the creation order.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (int copy = 0; copy < 2; ++copy) {
            Probe& p = h.world().create<Probe>(0, 0, *it);
            // Only copy 0 reports, so a kind enters the list once and can be compared with the
            // expected order. The second copy serves the counts below, which reach 0 only if the
            // reset removes more than the first instance of a kind. The name is captured by value
            // because the iterator moves on.
            p.destroyed = [&destroyed, name = *it, copy](Probe&) {
                if (copy == 0) destroyed.push_back(name);
            };
        }
    for (const std::string& k : kept) h.world().create<Probe>(0, 0, k);
    zeppik::LevelInit(h.game());
    EXPECT_EQ(destroyed, order);
    for (const std::string& k : order) EXPECT_EQ(h.count(k), 0) << k;
    for (const std::string& k : kept) EXPECT_EQ(h.count(k), 1) << k;
}

}  // namespace
