// A Tri ship touching Cir ship 1's shield: a silent death on the mothership's, the kill path
// on the power-up shield of the other levels, nothing on any other shield.
#include <gtest/gtest.h>

#include "battle/combat/shield.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Shield;
using zeppik::Side;

namespace {

// Puts Tri ship 3 just outside the shield, where its hull overlaps the rim but not the ship.
void touch(GameHarness& h, const Shield& shield) {
    zeppik::Ship& tri = *ship(h, Side::Tri, 3);
    tri.x = shield.x - (shield.xscale * 36 + 10);  // 10 px beyond the rim: its hull reaches in
    tri.y = shield.y;
}

TEST(ShieldContact, OnTheMothershipsShieldATriShipDiesSilentlyAndTakesAPoint) {
    GameHarness h;
    startBattle(h, {.level = 21});
    h.run(2);
    ship(h, Side::Cir, 2)->alpha = 0;  // the escort sent out at once, out of the way
    h.run();
    auto* shield = h.first<Shield>("obj_Cir1Shield");
    const double health = shield->shieldhealth;
    shield->alpha = 0.5;
    touch(h, *shield);
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 3)->alpha, 0);
    EXPECT_EQ(shield->shieldhealth, health - 1);
    EXPECT_EQ(shield->alpha, 1);
    EXPECT_FALSE(played(h.log(), zeppik::Snd::Explosion));
    EXPECT_EQ(powerUps(h), 0);
    EXPECT_TRUE(h.log().effects.empty());
    h.run(5);  // the wreck stays on it: exactly one point in all
    EXPECT_EQ(shield->shieldhealth, health - 1);
}

TEST(ShieldContact, OnCirShipOnesPowerUpShieldItIsTheKillPath) {
    GameHarness h;
    startBattle(h, {.level = 7});
    zeppik::Ship& cir1 = *ship(h, Side::Cir, 1);
    Shield& shield = h.world().create<Shield>(cir1.x, cir1.y, Side::Cir, 1);
    h.run();
    touch(h, shield);
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 3)->alpha, 0);
    EXPECT_EQ(shield.shieldhealth, 3);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Explosion));
    EXPECT_EQ(powerUps(h), 1);
    EXPECT_FALSE(h.log().effects.empty());
}

TEST(ShieldContact, AnyOtherShieldLetsShipsThrough) {
    GameHarness h;
    startBattle(h);  // the outer columns: nothing else near
    zeppik::Ship& cir4 = *ship(h, Side::Cir, 4);
    Shield& shield = h.world().create<Shield>(cir4.x, cir4.y, Side::Cir, 4);
    h.run();
    touch(h, shield);
    h.run();
    EXPECT_EQ(ship(h, Side::Tri, 3)->alpha, 1);
    EXPECT_EQ(shield.shieldhealth, 3);
}

}  // namespace
