// Turn highlights: on every ship that may still act in the turn-based phase.
#include <gtest/gtest.h>

#include "flow/phase_clock.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

// Adds up the highlight objects of both sides by building each slot's object name, such as
// obj_Tri2Highlight. It counts instances, so a second mark on one ship would raise the total too.
int highlights(GameHarness& h) {
    int n = 0;
    zeppik::eachSlot([&](Side side, int slot) {
        n += h.count("obj_" + std::string(zeppik::sideName(side)) + std::to_string(slot) + "Highlight");
    });
    return n;
}

TEST(Highlights, EveryLivingShipMayMoveAtTheStartAndFireAfterTheSwitch) {
    GameHarness h;
    h.skipSplash();
    h.g().ShipCount = 3;  // ships 2 and 4 of each side hidden
    startBattle(h);
    // Three visible ships on each of two sides give 6; a mark on a hidden ship would make it more.
    EXPECT_EQ(highlights(h), 6);
    EXPECT_EQ(h.count("obj_Tri2Highlight"), 0);
    while (h.g().Player1Attack == 0) h.run();  // to the switch
    // The loop stops in the frame that sets the attack flag, so the marks are read one frame
    // later.
    h.run();
    // Every Tri ship may fire now (a computer ship may have fired at once, at its tick 9).
    for (int slot : {1, 3, 5}) EXPECT_EQ(h.count("obj_Tri" + std::to_string(slot) + "Highlight"), 1) << slot;
    EXPECT_EQ(ship(h, Side::Tri, 1)->attacked, 0);
    EXPECT_EQ(h.count("obj_Tri2Highlight"), 0);
}

TEST(Highlights, AShipThatMovesOrTakesAnOrderLosesItsMark) {
    GameHarness h;
    startBattle(h);
    // Ship 1 gets only speed and ship 2 only the flag, so each cause is tested alone; ship 3, left
    // untouched, shows that the others keep their marks.
    ship(h, Side::Tri, 1)->setHspeed(1);  // it starts to move
    ship(h, Side::Tri, 2)->moved = 1;     // its order is placed
    h.run();
    EXPECT_EQ(h.count("obj_Tri1Highlight"), 0);
    EXPECT_EQ(h.count("obj_Tri2Highlight"), 0);
    EXPECT_EQ(h.count("obj_Tri3Highlight"), 1);
}

TEST(Highlights, AnOutcomeEndsThemAndUsesUpTheShipsMoveAndShot) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Cir, 3);
    EXPECT_EQ(s.moved, 0);
    h.g().victory = 1;
    h.run();
    EXPECT_EQ(highlights(h), 0);
    EXPECT_EQ(s.moved, 1);
    EXPECT_EQ(s.attacked, 1);
}

TEST(Highlights, AnOutcomeUsesUpAMovingShipsTurnThoughItsMarkEndsForTheMotionFirst) {
    for (const bool victory : {true, false}) {
        GameHarness h;
        startBattle(h);
        zeppik::Ship& s = *ship(h, Side::Tri, 1);
        EXPECT_EQ(h.count("obj_Tri1Highlight"), 1);
        EXPECT_EQ(s.moved + s.attacked, 0);
        // Speed and outcome are both set before the same frame runs, so the mark has two reasons
        // to end at once. Ending for the motion must not skip using up the move and the shot.
        s.setVspeed(1);  // it starts to move in the frame the outcome comes
        (victory ? h.g().victory : h.g().defeat) = 1;
        h.run();
        EXPECT_EQ(h.count("obj_Tri1Highlight"), 0) << victory;
        EXPECT_EQ(s.moved, 1) << victory;
        EXPECT_EQ(s.attacked, 1) << victory;
    }
}

TEST(Highlights, NeverInRealTime) {
    GameHarness h;
    h.skipSplash();
    // The game type is set before the battle starts, so no turn-based frame of the battle can
    // leave a mark behind.
    h.g().GameType = 2;
    startBattle(h);
    h.run(100);
    EXPECT_EQ(highlights(h), 0);
}

TEST(Highlights, DrawnAtTheShipUnscaledAndUnturnedWithThePhasesMark) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Tri, 4);
    s.tilt = 8;
    h.g().ship(Side::Tri, 4).Grow = 1;
    h.run(5);
    // Records what the mark draws. Scale starts at 0 and angle at 1, the opposite of the expected
    // 1 and 0, so a draw that never came could not pass.
    struct Marks : rt::Canvas {
        std::vector<std::string> sprites;
        double x = 0, y = 0, xs = 0, angle = 1;
        void clear(rt::Color) override {}
        void sprite(const rt::Sprite& sp, int, double px, double py, double xscale, double, double a, rt::Color,
                    double, rt::Blend) override {
            if (!sp.name.ends_with("Highlight")) return;
            sprites.push_back(sp.name);
            x = px, y = py, xs = xscale, angle = a;
        }
        void text(std::string_view, std::string_view, double, double, rt::Color, double, rt::HAlign) override {}
        void rect(double, double, double, double, rt::Color, double) override {}
    } canvas;
    h.first("obj_Tri4Highlight")->onDraw(canvas);
    EXPECT_EQ(canvas.sprites, std::vector<std::string>{"spr_MoveHighlight"});
    EXPECT_EQ(canvas.x, s.x);
    EXPECT_EQ(canvas.y, s.y);
    EXPECT_EQ(canvas.xs, 1);
    EXPECT_EQ(canvas.angle, 0);
    // The phase flags are switched by hand and no frame runs before the next draw, so the sprite
    // has to be chosen from the flags at draw time.
    h.g().Player1Movement = 0;
    h.g().Player1Attack = 1;
    // Names pile up in the list, so without clearing it the second draw would leave two.
    canvas.sprites.clear();
    h.first("obj_Tri4Highlight")->onDraw(canvas);
    EXPECT_EQ(canvas.sprites, std::vector<std::string>{"spr_AttackHighlight"});
}

}  // namespace
