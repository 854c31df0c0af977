// Level 21: the mothership's volleys, moves and escort relaunches, its killing hit and its
// ten final blasts, and the Tri fleet's start kits.
#include <gtest/gtest.h>

#include <set>

#include "battle/combat/laser.h"
#include "battle/fleet/mothership.h"
#include "flow/phase_clock.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

int lasersOf(GameHarness& h, const char* kind) { return h.count(kind); }

// Level 21 with the mothership's shield gone and a Tri double laser on it, which strikes in
// the next frame.
zeppik::Ship& aimAtTheUnshieldedMothership(GameHarness& h) {
    startBattle(h, {.level = 21});
    zeppik::Ship& m = *ship(h, Side::Cir, 1);
    h.world().each(zeppik::objectKind("obj_Cir1Shield"), [](rt::Instance& s) { s.destroy(); });
    h.run();
    h.world().create<zeppik::Laser>(m.x, m.y, zeppik::LaserKind::DTri);
    return m;
}

TEST(Mothership, EveryVolleyIsThreeDoubleLasersOnTheDialAndInRealTime) {
    for (int gameType : {1, 2}) {
        GameHarness h;
        h.skipSplash();
        h.g().GameType = gameType;
        buildNow(h, 21);
        zeppik::Ship& m = *ship(h, Side::Cir, 1);
        m.attacked = 0;
        h.g().Player2Attack = 1;  // the dial shows its tick in the attack phase
        h.g().Player2Movement = 0;
        h.g().Player1Attack = 1;
        h.g().Player1Movement = 0;
        if (gameType == 1) h.first<zeppik::PhaseClock>("obj_Timer")->timer = m.attacktimer;
        else m.setAlarm(zeppik::Ship::kComputerShotAlarm, 1);
        m.mshipadd = 1;
        h.run();
        EXPECT_EQ(lasersOf(h, "obj_AIDLazer"), 3) << "game type " << gameType;
        EXPECT_EQ(lasersOf(h, "obj_AILazer"), 0);
        if (gameType == 1) {
            EXPECT_EQ(m.mshipadd, 1);  // reset by the volley, set again by the relaunch
        }
    }
}

TEST(Mothership, TurnBasedMovesFixTheirNextTickAtFiveAndTheEscortsAtEight) {
    GameHarness h;
    buildNow(h, 21);
    h.run();
    zeppik::Ship& m = *ship(h, Side::Cir, 1);
    zeppik::Ship& escort = *ship(h, Side::Cir, 2);
    EXPECT_EQ(escort.movetimer, 7);  // brought back with its tick at 7
    auto* clock = h.first<zeppik::PhaseClock>("obj_Timer");
    clock->timer = m.movetimer;
    h.run();
    EXPECT_EQ(m.movetimer, 5);
    EXPECT_EQ(h.g().ship(Side::Cir, 1).moveto, 1);
    clock->timer = 7;
    h.run();
    EXPECT_EQ(escort.movetimer, 8);
}

TEST(Mothership, EachResetBringsBackOnlyTheLowestNumberedDestroyedEscort) {
    GameHarness h;
    buildNow(h, 21);
    h.run();  // Cir 2 comes out
    ASSERT_EQ(ship(h, Side::Cir, 2)->alpha, 1);
    zeppik::Ship& m = *ship(h, Side::Cir, 1);
    ship(h, Side::Cir, 2)->alpha = 0;
    h.run(3);  // Cir 2 is dead now, and nothing resets the count
    EXPECT_EQ(ship(h, Side::Cir, 2)->alpha, 0);
    for (int expected : {2, 3, 4, 5}) {
        m.mshipadd = 0;
        h.run();
        for (int slot = 2; slot <= 5; ++slot)
            EXPECT_EQ(ship(h, Side::Cir, slot)->alpha, slot <= expected ? 1 : 0) << "after reset " << expected;
        EXPECT_EQ(m.mshipadd, 1);
    }
    m.mshipadd = 0;  // none is destroyed now: nothing happens and the count stays set
    h.run();
    EXPECT_EQ(m.mshipadd, 1);
}

TEST(Mothership, TheKillingHitMarksItWinsAndItsTenBlastsEndIt) {
    GameHarness h;
    zeppik::Ship& m = aimAtTheUnshieldedMothership(h);
    h.run();
    EXPECT_EQ(m.destroyed, 1);
    EXPECT_EQ(m.alpha, 1);  // still shown
    int explosions = 0;
    for (const auto& c : h.log().sounds) explosions += c.sound == "snd_Explosion";
    EXPECT_GE(explosions, 2);  // Cir ship 1's kill path starts it twice
    std::vector<long> blasts;
    bool creditsMusic = false;
    zeppik::Ship& escort = *ship(h, Side::Cir, 3);
    for (int f = 0; f < 600 && m.alpha == 1; ++f) {
        if (f == 1) {
            EXPECT_EQ(h.g().victory, 1);
        }
        if (f == 5) {  // an escort out on the field when the end comes
            escort.alpha = 1;
            escort.dead = 0;
        }
        h.run();
        for (const auto& e : h.log().effects)
            if (e.kind == rt::EffectKind::Ellipse && e.size == rt::EffectSize::Large) blasts.push_back(h.frame());
        for (const auto& c : soundCalls(h.log())) creditsMusic |= c == "loop snd_Credits";
    }
    EXPECT_EQ(h.g().Credits, 1);
    ASSERT_EQ(blasts.size(), 10u);
    for (std::size_t i = 1; i < blasts.size(); ++i) {
        EXPECT_GE(blasts[i] - blasts[i - 1], 1);
        EXPECT_LE(blasts[i] - blasts[i - 1], 50);
    }
    EXPECT_EQ(m.alpha, 0);
    EXPECT_TRUE(creditsMusic);
    EXPECT_EQ(m.dead, 1);  // its own step came after the blast in that frame, and burst
    EXPECT_EQ(escort.alpha, 0);  // it vanished at the end of its step in that frame
    h.run();  // and bursts in the next
    EXPECT_EQ(escort.dead, 1);
    int bursts = 0;
    for (const auto& e : h.log().effects) bursts += e.kind == rt::EffectKind::Ellipse;
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(h.count("obj_Cir1Shield"), 0);
}

// The dispatcher's alarm starts the end in the frame the credits come on; the first of the
// ten blasts comes in the next frame, not in that one.
TEST(Mothership, TheFirstBlastComesTheFrameAfterTheDispatcherStartsTheEnd) {
    GameHarness h;
    zeppik::Ship& m = aimAtTheUnshieldedMothership(h);
    long armedAt = 0, firstBlast = 0;
    for (int f = 0; f < 100 && firstBlast == 0; ++f) {
        h.run();
        if (armedAt == 0 && h.g().Credits == 1) {
            armedAt = h.frame();
            EXPECT_EQ(m.alarm(zeppik::mothership::kEndAlarm), 1);  // due in the next frame
        }
        if (m.explosioncounter > 0) firstBlast = h.frame();
    }
    ASSERT_NE(armedAt, 0);
    EXPECT_EQ(firstBlast, armedAt + 1);
}

TEST(Mothership, TriStartKitsByShipCount) {
    struct Case {
        int count;
        int slot;
        int dcannon, boost, shrink;
        bool shield, repulser;
    };
    const Case cases[] = {
        {1, 3, 1, 1, 1, true, true},  {2, 2, 1, 1, 1, true, false}, {2, 4, 1, 1, 1, true, false},
        {3, 1, 0, 1, 0, true, false}, {3, 5, 0, 1, 0, true, false}, {4, 2, 0, 1, 0, false, false},
        {5, 3, 0, 0, 0, false, false},
    };
    for (const Case& c : cases)
        for (int gameType : {1, 2}) {
            GameHarness h;
            h.skipSplash();
            h.g().ShipCount = c.count;
            h.g().GameType = gameType;
            buildNow(h, 21);
            const zeppik::ShipGlobals& kit = h.g().ship(Side::Tri, c.slot);
            const std::string at = std::to_string(c.count) + " ships, Tri " + std::to_string(c.slot);
            EXPECT_EQ(kit.DCannon, c.dcannon) << at;
            EXPECT_EQ(kit.Boost, c.boost) << at;
            EXPECT_EQ(kit.Shrink, c.shrink) << at;
            EXPECT_EQ(h.count("obj_Tri" + std::to_string(c.slot) + "Shield"), c.shield ? 1 : 0) << at;
            EXPECT_EQ(kit.RepulserTimer, c.repulser ? (gameType == 1 ? 1200 : 500) : 0) << at;
            EXPECT_EQ(ship(h, Side::Tri, c.slot)->alarm(zeppik::Ship::kRingAlarm), -1) << at;  // no ring pulse
            if (c.repulser) {
                rt::FieldList f;
                h.first("obj_Tri3RepulserCollision")->traceFields(f);
                EXPECT_EQ(std::get<double>(f[0].second), gameType == 1 ? 1210 : 510);
            }
        }
    GameHarness other;  // no kit outside level 21
    other.skipSplash();
    other.g().ShipCount = 1;
    buildNow(other, 20);
    EXPECT_EQ(other.g().ship(Side::Tri, 3).DCannon, 0);
    EXPECT_EQ(other.count("obj_Tri3Shield"), 0);
}

}  // namespace
