// The trace's globals are exactly the rules' globals, in one fixed order, and the resets
// clear whole groups of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_harness.h"

namespace {

// Builds the names the trace must list, in order: 14 to begin with, 21 levels, 8 for the players
// and the outcome, 7 for each of the ten ships and 4 at the end, 117 in all.
std::vector<std::string> rulesGlobals() {
    std::vector<std::string> g = {"GameType", "Sound", "Music", "ShipCount", "Difficulty", "Pickup",
                                  "OnePlayer", "TwoPlayer", "Skirmish", "Options", "CharacterSelect",
                                  "LevelSelect", "Credits", "GameOver"};
    for (int l = 1; l <= 21; ++l) g.push_back("Level" + std::to_string(l));
    for (const char* n : {"Player1Character", "Player2Character", "Player1Movement", "Player1Attack",
                          "Player2Movement", "Player2Attack", "victory", "defeat"})
        g.push_back(n);
    for (const char* side : {"Tri", "Cir"})
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string up = side + std::to_string(slot);
            std::string low = up;
            // Two of a ship's seven names begin in lower case: 'T' - 'A' + 'a' turns "Tri5" into
            // "tri5" for tri5select and tri5moveto, while Tri5Boost keeps its capital.
            low[0] = char(low[0] - 'A' + 'a');
            for (const char* k : {"DCannon", "Boost", "Shrink", "Grow", "RepulserTimer"}) g.push_back(up + k);
            g.push_back(low + "select");
            g.push_back(low + "moveto");
        }
    for (const char* n : {"rvspeed", "rhspeed", "rxscale", "ryscale"}) g.push_back(n);
    return g;
}

TEST(Globals, TheTraceListsExactlyTheRulesGlobals) {
    testing_support::GameHarness h;
    rt::FieldList out;
    h.game().globals(out);
    std::vector<std::string> names;
    for (const auto& [name, value] : out) names.push_back(name);
    // Comparing vectors and not sets makes a swapped or repeated name fail too.
    EXPECT_EQ(names, rulesGlobals());
}

TEST(Globals, TheTraceReadsEachGlobalFromItsOwnPlace) {
    testing_support::GameHarness h;
    zeppik::GameState& g = h.g();
    g.Level[14] = 1;
    g.ship(zeppik::Side::Cir, 3).Grow = 1;
    g.ship(zeppik::Side::Tri, 5).moveto = 1;
    g.rhspeed = -7.25;
    g.ShipCount = 4;
    rt::FieldList out;
    h.game().globals(out);
    for (const auto& [name, value] : out) {
        // A global traced as another type than double makes std::get throw, which fails the test.
        const double v = std::get<double>(value);
        if (name == "Level14" || name == "Cir3Grow" || name == "tri5moveto") EXPECT_EQ(v, 1) << name;
        else if (name == "rhspeed") EXPECT_EQ(v, -7.25);
        else if (name == "ShipCount") EXPECT_EQ(v, 4);
        else EXPECT_EQ(v, 0) << name;
    }
}

}  // namespace
