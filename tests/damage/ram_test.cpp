// Ramming: the smaller ship is destroyed, both at equal scales, with one sound and no drop.
#include <gtest/gtest.h>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

TEST(Ramming, TheSmallerScaleLosesAndEqualScalesBothGo) {
    struct Case {
        double tri, cir;
        bool triDies, cirDies;
    };
    // The pairs 1.01 and 0.99 against 1 show that the comparison has no tolerance: a hundredth
    // decides who survives. Equal scales destroy both ships whatever the size, at 0.5 and 1.5 as
    // well as at 1.
    const Case cases[] = {{1, 1, true, true},       {0.5, 1, true, false}, {1.5, 1, false, true},
                          {1.01, 1, false, true},   {0.99, 1, true, false}, {0.5, 0.5, true, true},
                          {1.5, 1.5, true, true},   {1, 1.5, true, false}};
    for (const Case& c : cases) {
        GameHarness h;
        startBattle(h);
        zeppik::Ship& tri = *ship(h, Side::Tri, 3);
        zeppik::Ship& cir = *ship(h, Side::Cir, 3);
        h.g().ship(Side::Tri, 3).RepulserTimer = 500;  // no protection in a ram
        tri.x = cir.x - 20;
        tri.y = cir.y;
        tri.xscale = tri.yscale = c.tri;
        cir.xscale = cir.yscale = c.cir;
        h.run();
        EXPECT_EQ(tri.alpha == 0, c.triDies) << c.tri << " vs " << c.cir;
        EXPECT_EQ(cir.alpha == 0, c.cirDies) << c.tri << " vs " << c.cir;
        int explosions = 0;
        for (const auto& s : h.log().sounds) explosions += s.sound == "snd_Explosion";
        // One sound is expected even when both ships go, so the two sides of the contact must not
        // each start it.
        EXPECT_EQ(explosions, 1);
        EXPECT_EQ(powerUps(h), 0);
        EXPECT_TRUE(h.log().effects.empty());  // no burst in the frame of the ram
        h.run();  // the death-burst objects show it
        EXPECT_FALSE(h.log().effects.empty());
    }
}

TEST(Ramming, AWreckRamsNothingAndShipsOfOneSidePassEachOther) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& a = *ship(h, Side::Tri, 2);
    zeppik::Ship& b = *ship(h, Side::Tri, 3);
    b.y = a.y + 10;
    zeppik::Ship& wreck = *ship(h, Side::Cir, 2);
    // The wreck is made and given a frame before it is moved onto the other ship, so it is already
    // down when the two first overlap.
    wreck.alpha = 0;
    h.run();
    wreck.x = a.x + 15;
    wreck.y = a.y;
    h.run();
    EXPECT_EQ(a.alpha, 1);
    EXPECT_EQ(b.alpha, 1);
    EXPECT_FALSE(played(h.log(), zeppik::Snd::Explosion));
}

TEST(Ramming, TheMothershipIsNeverRammedButATriShipRammingItDies) {
    GameHarness h;
    startBattle(h, {.level = 21});
    h.run(2);
    zeppik::Ship& mothership = *ship(h, Side::Cir, 1);
    ship(h, Side::Cir, 2)->alpha = 0;  // the escort sent out at once, out of the way
    // With the shield gone the Tri ship meets the hull itself; otherwise the shield's own contact
    // could kill it and the ram would go untested.
    h.world().each(zeppik::objectKind("obj_Cir1Shield"), [](rt::Instance& s) { s.destroy(); });
    h.run();
    zeppik::Ship& tri = *ship(h, Side::Tri, 3);
    tri.x = mothership.x - 60;
    tri.y = mothership.y;
    h.g().ship(Side::Tri, 3).Grow = 1;
    // Even a ship grown to 1.5 dies here, and the mothership keeps both its opacity and its clear
    // destroyed mark, so it does not pass through the kill path.
    tri.xscale = tri.yscale = 1.5;
    h.run();
    EXPECT_EQ(tri.alpha, 0);
    EXPECT_EQ(mothership.alpha, 1);
    EXPECT_EQ(mothership.destroyed, 0);
    EXPECT_TRUE(played(h.log(), zeppik::Snd::Explosion));
}

}  // namespace
