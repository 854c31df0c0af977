// A seeded monkey: random touches, holds, drags and releases across the title screen and
// whole matches, checking the game's invariants every frame. A failure names its seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

struct Monkey {
    rt::Random dice;
    std::array<bool, rt::kTouchSlots> down{};
    explicit Monkey(std::uint64_t seed) : dice(seed) {}

    // One frame of fidgeting: fingers land, wander, lift; now and then the back key or R.
    void act(GameHarness& h) {
        for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
            const double roll = dice.unit();
            const double x = dice.real(-20, 1300), y = dice.real(-20, 740);
            if (!down[std::size_t(slot)] && roll < (slot == 0 ? 0.08 : 0.02)) {
                h.hold(slot, x, y);
                down[std::size_t(slot)] = true;
            } else if (down[std::size_t(slot)] && roll < 0.15) {
                h.release(slot);
                down[std::size_t(slot)] = false;
            } else if (down[std::size_t(slot)] && roll < 0.6) {
                h.drag(slot, x, y);
            }
        }
        if (dice.unit() < 0.0005) h.press(rt::Key::Backspace);
        if (dice.unit() < 0.0003) h.unpress(rt::Key::R);
    }
};

// What must hold after every frame, whatever was touched.
void checkInvariants(GameHarness& h) {
    const zeppik::GameState& g = h.g();
    const int phases = g.Player1Movement + g.Player1Attack + g.Player2Movement + g.Player2Attack;
    if (phases != 0) {  // from the first match reset on
        ASSERT_EQ(g.Player1Movement, g.Player2Movement);
        ASSERT_EQ(g.Player1Attack, g.Player2Attack);
        ASSERT_EQ(g.Player1Movement + g.Player1Attack, 1);
    }
    for (Side side : {Side::Tri, Side::Cir}) {
        int selected = 0;
        for (int slot = 1; slot <= zeppik::kShipsPerSide; ++slot) {
            selected += g.ship(side, slot).select;
            ASSERT_LE(h.world().count(zeppik::familyKind(zeppik::Family::MoveTo, side, slot)), 1) << "slot " << slot;
            if (const zeppik::Ship* s = findShip(h, side, slot)) {
                ASSERT_TRUE(s->alpha == 0 || s->alpha == 1);
            }
        }
        ASSERT_LE(selected, 1);
    }
    ASSERT_LE(h.count("obj_Player1MovementRange"), 1);
    ASSERT_LE(h.count("obj_Player2MovementRange"), 1);
    ASSERT_LT(h.world().instances().size(), 3000u);
    ASSERT_FALSE(h.world().ended());
}

struct Scenario {
    const char* name;
    int gameType;
    MatchSetup match;
    bool fromTheTitle;  // let the monkey find its own way from the title screen
};

// What the monkey got to do, so a monkey that never reaches a battle fails too.
struct Coverage {
    int battleFrames = 0, lasers = 0, orders = 0;
};

void play(const Scenario& s, std::uint64_t seed, int frames, Coverage& seen) {
    SCOPED_TRACE(std::string(s.name) + ", seed " + std::to_string(seed) +
                 " (rerun with ZEPPIK_MONKEY_SEED=" + std::to_string(seed) + ")");
    GameHarness h(seed);
    Monkey monkey(seed * 7919 + 13);
    h.skipSplash();
    h.g().GameType = s.gameType;
    if (!s.fromTheTitle) startMatch(h, s.match);
    for (int f = 0; f < frames; ++f) {
        monkey.act(h);
        h.run();
        checkInvariants(h);
        if (::testing::Test::HasFatalFailure()) return;
        seen.battleFrames += h.count("obj_Background");
        for (const auto& call : h.log().sounds) {
            seen.lasers += call.sound == "snd_Lazer";
            seen.orders += call.sound == "snd_Beep";
        }
        // Once a match is over and the title is back, start the next one directly.
        if (!s.fromTheTitle && h.count("obj_LevelSelect") == 0 && h.count("obj_TitleScreen") == 1 && f % 500 == 0) {
            MatchSetup next = s.match;
            next.level = 1 + int(monkey.dice.whole(0, 19));
            startMatch(h, next);
        }
    }
}

std::vector<std::uint64_t> seeds() {
    if (const char* fixed = std::getenv("ZEPPIK_MONKEY_SEED")) return {std::strtoull(fixed, nullptr, 10)};
    return {1, 2, 3};
}

}  // namespace

TEST(Monkey, TitleScreenAndWhatItStarts) {
    Coverage seen;
    for (auto seed : seeds()) play({"title screen", 1, {}, true}, seed, 8000, seen);
    EXPECT_GT(seen.battleFrames, 0) << "the monkey never started a match from the title screen";
}

TEST(Monkey, WholeMatchesInBothGameTypesAndTwoPlayer) {
    const Scenario scenarios[] = {
        {"turn-based campaign", 1, {.level = 3}, false},
        {"real-time skirmish", 2, {.level = 9, .onePlayer = 0, .skirmish = 1}, false},
        {"two player, turn-based", 1, {.level = 6, .onePlayer = 0, .twoPlayer = 1}, false},
        {"two player, real time", 2, {.level = 12, .onePlayer = 0, .twoPlayer = 1}, false},
    };
    for (const Scenario& s : scenarios) {
        Coverage seen;
        for (auto seed : seeds()) play(s, seed, 5000, seen);
        EXPECT_GT(seen.battleFrames, 1000) << s.name;
        EXPECT_GT(seen.orders, 0) << s.name;
        EXPECT_GT(seen.lasers, 0) << s.name;
    }
}
