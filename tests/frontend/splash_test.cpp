/*
 * Steps the splash room by frame number and checks its whole course: the logo fades in over 50
 * frames, holds, starts fading out at frame 300 and gives way to the main room at 350. A release
 * of touch 0 while the logo is fully shown starts the fade-out early, and other releases leave the
 * timing alone. A tap queued after runTo(n) acts in frame n + 1.
 */
#include <gtest/gtest.h>

#include "frontend/logo.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;

namespace {
// Call this only in the splash room: the logo is gone once the main room opens, and the result of
// first() is dereferenced unchecked.
double logoAlpha(GameHarness& h) { return h.first("obj_Logo")->alpha; }
}  // namespace

TEST(Splash, FadesInHoldsFadesOutAndOpensTheMainRoom) {
    GameHarness h;
    EXPECT_EQ(h.world().room(), "Splash");
    h.run();
    EXPECT_NEAR(logoAlpha(h), 0.02, 1e-12);
    h.runTo(49);
    EXPECT_LT(logoAlpha(h), 1);
    h.runTo(50);
    EXPECT_EQ(logoAlpha(h), 1);  // fully shown at frame 50, exactly
    h.runTo(299);
    EXPECT_EQ(logoAlpha(h), 1);
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 0);
    h.runTo(300);  // the hold ends with alarm 0
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 1);
    // Frame 300 already takes the first step of 0.02, so 50 steps reach 0 at frame 349 and the
    // room changes one frame later.
    EXPECT_NEAR(logoAlpha(h), 0.98, 1e-9);
    h.runTo(349);
    EXPECT_NEAR(logoAlpha(h), 0, 1e-9);  // shown at nothing, not yet gone
    EXPECT_TRUE(h.log().events.empty());
    h.runTo(350);
    EXPECT_EQ(h.log().events, std::vector<std::string>{"room Brennix"});
    EXPECT_EQ(h.world().room(), "Brennix");
}

TEST(Splash, MainRoomStartsWithTheDefaultSettings) {
    GameHarness h;
    EXPECT_EQ(h.g().GameType, 0);  // nothing is set before the main room
    h.runTo(350);
    const zeppik::GameState& g = h.g();
    EXPECT_EQ(g.GameType, 1);
    EXPECT_EQ(g.Sound, 1);
    EXPECT_EQ(g.Music, 1);
    EXPECT_EQ(g.ShipCount, 5);
    EXPECT_EQ(g.Difficulty, 2);
    EXPECT_EQ(g.Pickup, 1);
    EXPECT_EQ(h.count("obj_Init"), 0);  // it removes itself at once
    EXPECT_EQ(h.count("obj_Logo"), 0);
    h.run();
    EXPECT_EQ(h.frame(), 351);
    EXPECT_EQ(h.world().room(), "Brennix");
}

TEST(Splash, ReleaseWhileFullyShownCutsTheHoldShort) {
    GameHarness h;
    h.runTo(99);
    h.tap(0, 100, 100);
    h.run();  // frame 100: the release starts the fade-out in the same frame
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 1);
    EXPECT_NEAR(logoAlpha(h), 0.98, 1e-9);
    h.runTo(149);
    EXPECT_EQ(h.world().room(), "Splash");
    // Fifty frames after the release at 100, the same distance as from 300 to 350.
    h.runTo(150);
    EXPECT_EQ(h.world().room(), "Brennix");
}

TEST(Splash, ReleaseBeforeFullyShownIsIgnoredAndNotRemembered) {
    GameHarness h;
    h.runTo(19);
    h.tap(0, 640, 360);
    h.run();  // frame 20
    h.runTo(48);
    h.tap(0, 640, 360);
    h.run();  // frame 49, the last one before it is fully shown
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 0);
    // A remembered tap would have started the fade-out as soon as the logo was fully shown, long
    // before frame 299.
    h.runTo(299);
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 0);
    EXPECT_EQ(logoAlpha(h), 1);
    h.runTo(350);
    EXPECT_EQ(h.world().room(), "Brennix");
}

TEST(Splash, ReleaseDuringTheFadeOutChangesNothing) {
    GameHarness h;
    // Ten steps into the fade-out, at about 0.8. The release must neither restart nor hasten it,
    // so the room still changes at 350.
    h.runTo(309);
    const double before = logoAlpha(h);
    h.tap(0, 10, 10);
    h.run();
    EXPECT_NEAR(logoAlpha(h), before - 0.02, 1e-9);
    h.runTo(349);
    EXPECT_EQ(h.world().room(), "Splash");
    h.runTo(350);
    EXPECT_EQ(h.world().room(), "Brennix");
}

TEST(Splash, OnlyTheFirstTouchCounts) {
    GameHarness h;
    h.runTo(99);
    // Slot 2 in frame 100, the very moment at which a release in slot 0 cuts the hold short.
    h.tap(2, 100, 100);
    h.run();
    EXPECT_EQ(h.first<zeppik::Logo>("obj_Logo")->fade, 0);
}
