// Collecting power-ups: who may, when, and what each kind does, also a second time.
#include <gtest/gtest.h>

#include <string>

#include "battle/combat/powerup.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::PowerUp;
using zeppik::PowerUpKind;
using zeppik::Side;

namespace {

// An armed pickup of the kind laid on the ship, collected in the next frame.
void collectOn(GameHarness& h, zeppik::Ship& s, PowerUpKind kind) {
    PowerUp& p = h.world().create<PowerUp>(s.x, s.y, int(kind));
    // Without speed the pickup stays on the ship until the frame runs. As just one frame is run,
    // h.log() afterwards holds the sounds of the collection itself.
    p.setHspeed(0);
    p.setVspeed(0);
    p.timer = 1;  // its next step arms it
    h.run();
}

// Lists started sounds in the order they were played, so comparing it with a table row also fails
// on a wrong order or an extra sound.
std::vector<std::string> soundsPlayed(const rt::FrameLog& log) {
    std::vector<std::string> out;
    for (const auto& s : log.sounds)
        if (s.op == rt::SoundCall::Op::Play) out.push_back(s.sound);
    return out;
}

struct KindCase {
    PowerUpKind kind;
    const char* caption;
    std::vector<std::string> sounds;
};

const KindCase kKinds[] = {
    {PowerUpKind::DCannon, "obj_DCannonText", {"snd_AttackPickup1", "snd_AttackPickup2"}},
    {PowerUpKind::Shield, "obj_ShieldText", {"snd_ShieldPickup"}},
    {PowerUpKind::Boost, "obj_BoostText", {"snd_BoostPickup"}},
    {PowerUpKind::Shrink, "obj_ShrinkText", {"snd_Shrink"}},
    {PowerUpKind::Grow, "obj_GrowText", {"snd_Grow"}},
    {PowerUpKind::Shockwave, "obj_ShockwaveText", {"snd_Explosion"}},
    {PowerUpKind::Invincibility, "obj_InvincibilityText", {"snd_Repulser"}},
};

TEST(Pickups, EachKindPlaysItsSoundsShowsItsCaptionAndIsGone) {
    for (const KindCase& c : kKinds)
        for (Side side : {Side::Tri, Side::Cir}) {
            GameHarness h;
            startBattle(h);
            zeppik::Ship& s = *ship(h, side, 2);
            collectOn(h, s, c.kind);
            EXPECT_EQ(soundsPlayed(h.log()), c.sounds) << c.caption;
            // Stops the test when the caption is missing, because the next lines go through the
            // pointer that first() returns.
            ASSERT_EQ(h.count(c.caption), 1) << c.caption;
            EXPECT_EQ(h.first(c.caption)->x, s.x);
            EXPECT_EQ(h.first(c.caption)->y, s.y);
            EXPECT_EQ(h.count(zeppik::kindInfo(PowerUp::kindOf(c.kind)).name), 0);
        }
}

TEST(Pickups, EachKindsEffectAndASecondPickupOfIt) {
    GameHarness h;
    startBattle(h);
    // One ship takes all these pickups in turn, so effects carry over and the order of the blocks
    // matters. Each collectOn also moves the battle on by one frame.
    zeppik::Ship& s = *ship(h, Side::Tri, 3);
    zeppik::ShipGlobals& mine = h.g().ship(Side::Tri, 3);

    collectOn(h, s, PowerUpKind::DCannon);
    EXPECT_EQ(mine.DCannon, 1);
    EXPECT_EQ(s.alarm(zeppik::Ship::kRingAlarm), 1);  // its first ring next frame
    h.run(50);
    const int pulse = s.alarm(zeppik::Ship::kRingAlarm);
    EXPECT_GT(pulse, 100);
    collectOn(h, s, PowerUpKind::DCannon);  // the pulse is not started again
    // One frame passes inside collectOn, so an alarm left running falls by exactly one. A restart
    // would have put it back to 1, as after the first pickup.
    EXPECT_EQ(s.alarm(zeppik::Ship::kRingAlarm), pulse - 1);

    collectOn(h, s, PowerUpKind::Boost);
    EXPECT_EQ(mine.Boost, 1);
    h.run();
    EXPECT_EQ(h.count("obj_Tri3BoostEffect"), 1);
    collectOn(h, s, PowerUpKind::Boost);
    EXPECT_EQ(h.count("obj_Tri3BoostEffect"), 1);

    collectOn(h, s, PowerUpKind::Grow);
    EXPECT_EQ(mine.Grow, 1);
    EXPECT_EQ(mine.Shrink, 0);
    // Taken while Grow is still 1, to show that Shrink sets its own flag and clears the other.
    collectOn(h, s, PowerUpKind::Shrink);
    EXPECT_EQ(mine.Grow, 0);
    EXPECT_EQ(mine.Shrink, 1);

    collectOn(h, s, PowerUpKind::Shockwave);
    collectOn(h, s, PowerUpKind::Shockwave);
    EXPECT_EQ(h.count("obj_TriShockwave"), 2);  // each pickup its own blast
    EXPECT_EQ(h.count("obj_CirShockwave"), 0);
}

TEST(Pickups, AShieldPickupGivesAFreshShieldAtFullHealth) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Cir, 4);
    collectOn(h, s, PowerUpKind::Shield);
    auto* shield = h.first("obj_Cir4Shield");
    rt::FieldList f;
    shield->traceFields(f);
    // The first traced field is the shield's health, and 3 is full.
    EXPECT_EQ(std::get<double>(f[0].second), 3);
    // Saved now because the second pickup replaces this shield. A different id later shows that a
    // new one was made, not the old one refilled.
    const int firstId = shield->id();
    collectOn(h, s, PowerUpKind::Shield);
    EXPECT_EQ(h.count("obj_Cir4Shield"), 1);
    EXPECT_NE(h.first("obj_Cir4Shield")->id(), firstId);
}

TEST(Pickups, ARepulserGivesRingFieldAndTimersOnceAndRestartsThem) {
    for (int gameType : {1, 2}) {
        GameHarness h;
        h.skipSplash();
        h.g().GameType = gameType;
        startBattle(h);
        zeppik::Ship& s = *ship(h, Side::Tri, 1);
        collectOn(h, s, PowerUpKind::Invincibility);
        // In both game types the field outlasts the ship's immunity by ten: 1210 against 1200, and
        // 510 against 500.
        const int immunity = gameType == 1 ? 1200 : 500, life = gameType == 1 ? 1210 : 510;
        EXPECT_EQ(h.count("obj_Tri1Repulser"), 1);
        EXPECT_EQ(h.count("obj_Tri1RepulserCollision"), 1);
        EXPECT_EQ(h.g().ship(Side::Tri, 1).RepulserTimer, immunity);
        // Lets the timers run down first; without these frames, full values after the second
        // pickup would not prove a restart.
        h.run(30);
        collectOn(h, s, PowerUpKind::Invincibility);  // the field stands: no second ring
        EXPECT_EQ(h.count("obj_Tri1Repulser"), 1);
        EXPECT_EQ(h.g().ship(Side::Tri, 1).RepulserTimer, immunity);
        rt::FieldList f;
        h.first("obj_Tri1RepulserCollision")->traceFields(f);
        EXPECT_EQ(std::get<double>(f[0].second), life);
    }
}

TEST(Pickups, ArmedOnlyFromTheHundredthFrameAndOnlyForLivingShips) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Tri, 2);
    // Unlike collectOn, this leaves the timer as creation set it, so the pickup arms at its
    // natural pace.
    PowerUp& p = h.world().create<PowerUp>(s.x, s.y, int(PowerUpKind::Grow));
    p.setHspeed(0);
    p.setVspeed(0);
    h.run(99);
    EXPECT_EQ(h.count("obj_GrowPU"), 1);
    EXPECT_EQ(h.g().ship(Side::Tri, 2).Grow, 0);
    h.run();  // its 100th frame: the ship resting on it takes it
    EXPECT_EQ(h.count("obj_GrowPU"), 0);
    EXPECT_EQ(h.g().ship(Side::Tri, 2).Grow, 1);

    zeppik::Ship& wreck = *ship(h, Side::Tri, 4);
    wreck.alpha = 0;
    collectOn(h, wreck, PowerUpKind::Boost);
    // The pickup lies armed on the wreck for twenty more frames, so its refusal is not a matter of
    // timing.
    h.run(20);
    EXPECT_EQ(h.count("obj_BoostPU"), 1);  // a destroyed ship never collects
    EXPECT_EQ(h.g().ship(Side::Tri, 4).Boost, 0);
}

TEST(Pickups, TheMothershipTakesOnlyShockwavesAndRepulsers) {
    for (const KindCase& c : kKinds) {
        GameHarness h;
        startBattle(h, {.level = 21});
        zeppik::Ship& mothership = *ship(h, Side::Cir, 1);
        // Gives the mothership time to send out its escort, which the next line has to find in
        // slot 2.
        h.run(3);
        ship(h, Side::Cir, 2)->alpha = 0;  // the escort it sent out at once, which would collect
        collectOn(h, mothership, c.kind);
        const bool takes = c.kind == PowerUpKind::Shockwave || c.kind == PowerUpKind::Invincibility;
        // A refused pickup stays on the field and shows no caption, so the two counts are
        // opposites.
        EXPECT_EQ(h.count(zeppik::kindInfo(PowerUp::kindOf(c.kind)).name), takes ? 0 : 1) << c.caption;
        EXPECT_EQ(h.count(c.caption), takes ? 1 : 0) << c.caption;
    }
}

}  // namespace
