/*
 * Ships are destroyed here through the kill path inside a running frame, and the results are read
 * from the ship, the world and the frame log. A throwaway object supplies the contact, so no laser
 * or other weapon affects the outcome. The log holds the latest frame alone, so it has to be read
 * before the next run. The burst shows twice: once in the frame of the kill and again one frame
 * later, from an object the kill leaves behind.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/combat/powerup.h"
#include "battle/damage/kill_path.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
// Turns each logged effect into text such as "spark large #FF0000", in log order, so that a whole
// burst can be compared as one list.
std::vector<std::string> effects(const rt::FrameLog& log) {
    std::vector<std::string> out;
    for (const auto& e : log.effects)
        out.push_back(std::string(rt::effectKindName(e.kind)) + " " + std::string(rt::effectSizeName(e.size)) + " " +
                      rt::toHex(e.color));
    return out;
}

// Runs the kill path as a contact handler would, in the collision phase of the next frame.
void killInNextFrame(GameHarness& h, zeppik::Ship& victim) {
    // The contact is registered for the victim's kind alone, so other ships under the bolt are
    // left unharmed. That also makes the cast to Ship valid, since the handler is given instances
    // of that kind.
    struct Bolt : rt::Instance {
        explicit Bolt(zeppik::Ship& v) : rt::Instance(rt::kindNamed("obj_TestBolt")) {
            onContact(v.kind(), [](rt::Instance& ship) { zeppik::killPath(static_cast<zeppik::Ship&>(ship)); });
        }
    };
    Bolt& bolt = h.world().create<Bolt>(victim.x, victim.y, victim);
    // With the victim's own sprite at the victim's position, the two shapes overlap for certain in
    // the coming frame.
    bolt.sprite = victim.sprite;
    h.run();
    // Left in the world, the bolt would touch the victim again in later frames and call the kill
    // path anew.
    bolt.destroy();
}
}  // namespace

TEST(KillPath, SoundDropOpacityAndTheBurstTwiceOneFrameApart) {
    GameHarness h;
    startBattle(h, {.pilot1 = 17, .pilot2 = 8});  // the Ghost bursts in three greens
    zeppik::Ship& victim = *ship(h, Side::Tri, 2);
    killInNextFrame(h, victim);
    EXPECT_EQ(victim.alpha, 0);
    EXPECT_EQ(victim.dead, 0);  // still drawn in the frame of the kill
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Explosion));
    const std::vector<std::string> burst = {"spark large #00FFA6", "star medium #FFFFFF", "ring small #02FD80",
                                            "ellipse medium #00FF99"};
    EXPECT_EQ(effects(h.log()), burst);
    int dropped = 0;
    for (int k = 1; k <= zeppik::kPowerUpKinds; ++k) {
        // The drop's kind is random, so the kinds are searched in turn. The total must come to
        // one, lying at the ship's own x.
        h.world().each(zeppik::PowerUp::kindOf(zeppik::PowerUpKind(k)), [&](rt::Instance& p) {
            ++dropped;
            EXPECT_EQ(p.x, victim.x);
        });
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(victim.powerdrop, 0);
    h.run();  // the next step: the death-burst object repeats the burst and is gone
    EXPECT_EQ(effects(h.log()), burst);
    EXPECT_EQ(victim.dead, 1);
    EXPECT_EQ(victim.moved + victim.attacked, 2);
    EXPECT_EQ(h.count("obj_TriExplosion"), 0);
    h.run();
    EXPECT_TRUE(h.log().effects.empty());
}

TEST(KillPath, TheDropRollReachesEverySevenKinds) {
    std::set<std::string> dropped;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        GameHarness h(seed);
        startBattle(h);
        // Each kill's drop is read at once: a fleet's last kill sets an outcome, which clears them.
        zeppik::eachSlot([&](Side side, int slot) {
            killInNextFrame(h, *ship(h, side, slot));
            // Drops from earlier kills may still be lying about and are met again here; the set
            // makes such repeats harmless.
            for (const rt::Instance* i : h.world().instances())
                if (i->kindName().ends_with("PU")) dropped.insert(i->kindName());
        });
    }
    const std::set<std::string> kinds = {"obj_DCannonPU", "obj_ShieldPU", "obj_BoostPU", "obj_ShrinkPU",
                                         "obj_GrowPU", "obj_ShockwavePU", "obj_InvincibilityPU"};
    EXPECT_EQ(dropped, kinds);
}

TEST(KillPath, DestroyedShipsTakeNoFurtherKill) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& victim = *ship(h, Side::Cir, 1);
    killInNextFrame(h, victim);
    killInNextFrame(h, victim);
    EXPECT_TRUE(h.log().sounds.empty());
    // A second burst in this frame would add four more effects and make eight.
    EXPECT_EQ(effects(h.log()).size(), 4u);  // only the death-burst object's repeat
}

TEST(KillPath, PickupOffDropsNothingAndSoundOffIsSilent) {
    GameHarness h;
    h.skipSplash();
    h.g().Pickup = 0;
    h.g().Sound = 2;
    startBattle(h);
    zeppik::Ship& victim = *ship(h, Side::Cir, 4);
    victim.powerdrop = 5;
    killInNextFrame(h, victim);
    EXPECT_EQ(victim.alpha, 0);
    // With pickups off the ship's powerdrop keeps the 5 set above, whereas a kill that drops
    // something leaves it at 0.
    EXPECT_EQ(victim.powerdrop, 5);
    EXPECT_TRUE(h.log().sounds.empty());
    EXPECT_EQ(effects(h.log()).size(), 4u);
    for (int k = 1; k <= zeppik::kPowerUpKinds; ++k)
        EXPECT_FALSE(h.world().exists(zeppik::PowerUp::kindOf(zeppik::PowerUpKind(k))));
}

TEST(KillPath, EveryPilotBurstsInItsColours) {
    const std::pair<int, const char*> pilots[] = {{8, "#FF0000"},  {9, "#00FF00"},  {10, "#FFFF00"}, {11, "#00FFFF"},
                                                  {12, "#8000FF"}, {13, "#FF00FF"}, {14, "#FF0080"}, {15, "#808080"},
                                                  {16, "#FF8000"}, {18, "#FF8040"}, {19, "#0000A0"}};
    for (auto [pilot, color] : pilots) {
        GameHarness h;
        // The Cir fleet takes its colours from pilot2. Player one gets pilot 9, or 8 when 9 is
        // under test, so the two fleets never share a pilot and a burst in the wrong fleet's
        // colour is noticed.
        startBattle(h, {.pilot1 = pilot == 9 ? 8 : 9, .pilot2 = pilot});
        killInNextFrame(h, *ship(h, Side::Cir, 3));
        const auto e = effects(h.log());
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0], std::string("spark large ") + color);
        EXPECT_EQ(e[3], std::string("ellipse medium ") + color);
    }
}

TEST(KillPath, TheMothershipIsMarkedAndStaysVisible) {
    GameHarness h;
    startBattle(h, {.level = 21});
    zeppik::Ship& mothership = *ship(h, Side::Cir, 1);
    killInNextFrame(h, mothership);
    // Other ships go to opacity 0 when killed; this one stays at 1, so code that asks whether it
    // has fallen must look at its destroyed mark.
    EXPECT_EQ(mothership.alpha, 1);
    EXPECT_EQ(mothership.destroyed, 1);
    bool musicStopped = false;
    for (const auto& s : h.log().sounds) musicStopped |= s.sound == "snd_Music" && s.op == rt::SoundCall::Op::Stop;
    EXPECT_TRUE(musicStopped);
}
