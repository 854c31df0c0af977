/*
 * Opens the pilot grid through the front-end harness and checks where its buttons stand, what they
 * draw, when a press chooses a pilot and what that choice writes to the game state. The grid is
 * made while the finger that pressed Campaign is still down, and it takes no choice until that
 * finger has been released; the tests therefore go through release, a frame, a new press and
 * another frame. Input queued on the harness acts in the next run. The last test needs no screen
 * and samples the random pilot draw by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frontend/pilot_button.h"
#include "frontend/pilot_draw.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

// One expected button: the number its choice stores in Player1Character, its object kind, the
// sprite drawn inside the frame, and the point shared by button and sprite.
struct PilotRow {
    int number;
    const char* kind;
    const char* sprite;
    double x, y;
};
// Four columns at x 450 to 750 and three rows at y 250 to 450, both 100 apart. The rows here go by
// pilot number, which is not the order of creation.
const PilotRow kPilots[] = {
    {8, "obj_Zeppik", "spr_Zeppik", 550, 350},    {9, "obj_Hamburger", "spr_Hamburger", 550, 250},
    {10, "obj_Taco", "spr_Taco", 550, 450},       {11, "obj_Cheese", "spr_Cheese", 450, 250},
    {12, "obj_Cow", "spr_Cow", 650, 350},         {13, "obj_Fish", "spr_Fish", 450, 350},
    {14, "obj_Penguin", "spr_Penguin", 650, 450}, {15, "obj_Bee", "spr_Bee", 650, 250},
    {16, "obj_Unicorn", "spr_Unicorn", 750, 250}, {17, "obj_Ghost", "spr_Ghost", 750, 350},
    {18, "obj_Mouse", "spr_Mouse", 450, 450},     {19, "obj_Octopus", "spr_Octopus", 750, 450},
};

class PilotGrid : public FrontEnd {
protected:
    // Returns with touch 0 still held on Campaign, so the grid exists but is not armed. A test
    // that wants to choose a pilot must release that touch first.
    void open() {
        openMainMenu();
        h.hold(0, 600, kCampaignY);
        h.run();
    }
};

TEST_F(PilotGrid, TwelvePilotButtonsTakeTheirGridPoints) {
    open();
    for (const PilotRow& p : kPilots) {
        ASSERT_EQ(h.count(p.kind), 1) << p.kind;
        auto* b = h.first<zeppik::PilotButton>(p.kind);
        EXPECT_EQ(b->pilot(), p.number);
        EXPECT_EQ(b->x, p.x) << p.kind;
        EXPECT_EQ(b->y, p.y) << p.kind;
        // The button's image is its porthole; its pilot is drawn inside it, in the middle.
        EXPECT_EQ(b->sprite->name, "spr_PilotFrame");
        DrawCapture drawn;
        b->onDraw(drawn);
        // The size is asserted because calls[1], the pilot over its frame, is read next.
        ASSERT_EQ(drawn.calls.size(), 2u) << p.kind;
        EXPECT_EQ(drawn.calls[1].name, p.sprite);
        EXPECT_EQ(drawn.calls[1].x, p.x);
        EXPECT_EQ(drawn.calls[1].y, p.y);
        EXPECT_EQ(b->alpha, 0) << p.kind;  // made in the title screen's step, they step from the next frame
        EXPECT_EQ(b->imageSpeed, 0.2);
        EXPECT_TRUE(h.world().containsPoint(*b, p.x, p.y)) << p.kind;
    }
    // Created in their fixed order.
    std::vector<std::string> order;
    // Walking all instances and keeping only pilot buttons relies on instances() giving them in
    // creation order.
    for (rt::Instance* i : h.world().instances())
        if (dynamic_cast<zeppik::PilotButton*>(i)) order.push_back(i->kindName());
    EXPECT_EQ(order, (std::vector<std::string>{"obj_Zeppik", "obj_Hamburger", "obj_Fish", "obj_Penguin", "obj_Cow",
                                                "obj_Taco", "obj_Cheese", "obj_Bee", "obj_Unicorn", "obj_Ghost",
                                                "obj_Mouse", "obj_Octopus"}));
}

TEST_F(PilotGrid, NothingIsChosenBeforeAReleaseThenAPressStartsTheCampaign) {
    open();
    h.drag(0, 550, 450);  // the finger that pressed Campaign slides onto obj_Taco
    // Twenty frames with the finger resting on a button show that sliding never chooses, however
    // long it lasts.
    h.run(20);
    EXPECT_EQ(g().Player1Character, 0);
    EXPECT_EQ(g().CharacterSelect, 1);
    h.release(0);  // lifted anywhere: the grid is armed
    h.run();
    EXPECT_EQ(title()->selecttimer, 1);
    g().Level[4] = 1;  // a level flag left over is cleared by the choice
    h.hold(0, 550, 450);
    h.run();
    EXPECT_EQ(g().Player1Character, 10);
    EXPECT_EQ(g().Level[1], 1);
    EXPECT_EQ(g().Level[4], 0);
    EXPECT_EQ(g().CharacterSelect, 0);
    // The alarm has one frame left, so the next run starts the match; until then the title screen
    // still exists.
    EXPECT_EQ(title()->alarm(0), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h.count("obj_Taco"), 0);  // the grid goes in the frame of the choice
    EXPECT_EQ(h.count("obj_Zeppik"), 0);
    h.run();  // match start: the Cir pilot is drawn and the catalogue takes over
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(h.count("obj_TitleScreen"), 0);
    EXPECT_EQ(h.count("obj_LevelSelect"), 1);
    EXPECT_EQ(g().OnePlayer, 1);
    EXPECT_EQ(g().Player1Character, 10);
    // The second pilot is random, so only its bounds are checked: 8 or more, and not the player's
    // own 10.
    EXPECT_GE(g().Player2Character, 8);
    EXPECT_NE(g().Player2Character, 10);
}

TEST_F(PilotGrid, EveryButtonChoosesItsOwnPilotEvenWhileFadingIn) {
    for (const PilotRow& p : kPilots) {
        SCOPED_TRACE(p.kind);
        // A choice removes the grid, so each pilot needs a game of its own, taken past splash and
        // intro by hand; the fixture's harness stays unused.
        testing_support::GameHarness fresh;
        fresh.skipSplash();
        fresh.tap(0, 640, 100);
        fresh.run(46);
        fresh.hold(0, 600, kCampaignY);
        fresh.run();
        fresh.release(0);
        fresh.run();
        ASSERT_LT(fresh.first(p.kind)->alpha, 1);
        fresh.hold(0, p.x, p.y);
        fresh.run();
        EXPECT_EQ(fresh.g().Player1Character, p.number);
    }
}

TEST_F(PilotGrid, BackDisarmsTheGridAgain) {
    open();
    h.release(0);
    h.run();
    pressAndLift(600, 600);  // Back
    // Back sets the timer to 0, so the earlier release no longer counts and the reopened grid
    // needs another one.
    EXPECT_EQ(title()->selecttimer, 0);
    h.run(10);
    h.hold(0, 600, kCampaignY);
    h.run();
    h.drag(0, 450, 250);  // onto obj_Cheese without lifting
    h.run(5);
    EXPECT_EQ(g().Player1Character, 0);
    h.release(0);
    h.run();
    h.hold(0, 450, 250);
    h.run();
    EXPECT_EQ(g().Player1Character, 11);
    EXPECT_EQ(g().Level[1], 1);
}

TEST_F(PilotGrid, PilotPressWithSoundOffIsSilent) {
    g().Sound = 2;
    open();
    h.release(0);
    h.run();
    h.hold(0, 750, 350);
    h.run();
    EXPECT_EQ(g().Player1Character, 17);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PilotGrid, PilotButtonsFadeInOver100Frames) {
    open();
    auto* b = h.first("obj_Mouse");
    // The alpha is 0 in the frame the grid opens and grows by 0.01 a frame: below 1 after 99 more,
    // 1 after the 100th.
    h.run(99);
    EXPECT_LT(b->alpha, 1);
    h.run();
    EXPECT_DOUBLE_EQ(b->alpha, 1);
}

TEST(PilotDraw, DrawsNineToNineteenEquallyAndNeverZeppik) {
    // The fixed seed makes the counts repeat from run to run. Each of the 11 pilots is expected
    // 110000 / 11 = 10000 times, and 500 is about five standard deviations.
    rt::Random random(42);
    std::map<int, int> seen;
    constexpr int kDraws = 110000;
    for (int i = 0; i < kDraws; ++i) ++seen[zeppik::pilotDraw(random)];
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen.count(8), 0u);
    for (const auto& [pilot, n] : seen) {
        EXPECT_GE(pilot, 9);
        EXPECT_LE(pilot, 19);
        EXPECT_NEAR(n, kDraws / 11, 500) << pilot;
    }
}

}  // namespace
