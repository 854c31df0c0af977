/*
 * Feeds touch events into frames and checks what comes out on two sides: the state kept for each
 * slot, and the held and released handlers of an instance, which follow slot 0. Events carry
 * positions in room coordinates, and a slot keeps its last one between events.
 */
#include <gtest/gtest.h>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;
using Type = rt::InputEvent::Type;

namespace {
rt::InputEvent down(int slot, double x, double y) { return {Type::Down, slot, x, y}; }
rt::InputEvent move(int slot, double x, double y) { return {Type::Move, slot, x, y}; }
// Carries no position of its own: x and y are left at their defaults, and the slot's last known
// point counts.
rt::InputEvent up(int slot) { return {Type::Up, slot}; }

struct Counts {
    int held = 0, released = 0, anywhere = 0;
};
// The handlers hold a reference to the counts, so those must outlive the frames in which the
// button is called.
Probe& button(TestWorld& t, double x, double y, Counts& c) {
    Probe& b = t.make("obj_Button", x, y);
    b.sprite = &t.sprites.get("spr_Button");
    b.held = [&c](Probe&) { ++c.held; };
    b.released = [&c](Probe&) { ++c.released; };
    b.releasedAnywhere = [&c](Probe&) { ++c.anywhere; };
    return b;
}
}  // namespace

struct TouchTest : ::testing::Test {
    TestWorld t;
    TouchTest() {
        t.sprites.add(testing_support::boxSprite("spr_Button", 100, 100));
        t.reset();
    }
};

TEST_F(TouchTest, SlotsHoldPositionAndReleaseForOneFrame) {
    t.frame({down(0, 10, 20), down(3, 300, 400)});
    EXPECT_TRUE(t.world->touch(0).held);
    EXPECT_TRUE(t.world->touch(3).held);
    EXPECT_FALSE(t.world->touch(1).held);
    t.frame({move(3, 310, 410)});
    EXPECT_EQ(t.world->touch(3).x, 310);
    t.frame({up(3)});
    EXPECT_FALSE(t.world->touch(3).held);
    EXPECT_TRUE(t.world->touch(3).released);
    EXPECT_EQ(t.world->touch(3).y, 410);  // released at its last position
    // A frame without events is enough to clear the released flag.
    t.frame();
    EXPECT_FALSE(t.world->touch(3).released);
    t.frame({up(1)});  // lifting a finger that was never down is no release
    EXPECT_FALSE(t.world->touch(1).released);
}

TEST_F(TouchTest, FirstTouchDrivesHeldAndReleasedHandlers) {
    Counts c;
    button(t, 500, 500, c);  // covers 450..550
    t.frame({down(0, 520, 480)});
    t.frame();
    EXPECT_EQ(c.held, 2);  // every frame while held over it
    t.frame({move(0, 700, 480)});
    EXPECT_EQ(c.held, 2);  // dragged off
    t.frame({move(0, 549, 549)});
    t.frame({up(0)});
    // Two frames at the start and one at 549, 549 make three; the frame that lifts the finger adds
    // none.
    EXPECT_EQ(c.held, 3);
    // The release counts as on the button because the finger was last at 549, 549, inside its box.
    EXPECT_EQ(c.released, 1);
    EXPECT_EQ(c.anywhere, 1);
    t.frame({down(0, 10, 10)});
    t.frame({up(0)});  // released away from it
    EXPECT_EQ(c.released, 1);
    EXPECT_EQ(c.anywhere, 2);
}

TEST_F(TouchTest, OtherSlotsNeverReachTheHandlers) {
    Counts c;
    button(t, 500, 500, c);
    t.frame({down(1, 500, 500)});
    t.frame({up(1)});
    // Slot 1 is pressed and lifted right on the button's centre, so position cannot be why nothing
    // was called.
    EXPECT_EQ(c.held + c.released + c.anywhere, 0);
}

TEST_F(TouchTest, BoxEdgesFollowThePixelCentres) {
    Counts c;
    button(t, 500, 500, c);  // pixels 450..549
    // The box takes in its lower bound and leaves out its upper one: 450 and 549.99 are inside,
    // 449.99 and 550 are not. The first entry names the tuple type for the rest of the list.
    for (auto [x, y, inside] : {std::tuple{450.0, 500.0, true}, {449.99, 500.0, false}, {549.99, 500.0, true},
                                {550.0, 500.0, false}, {500.0, 550.0, false}}) {
        EXPECT_EQ(t.world->containsPoint(*t.world->instances()[0], x, y), inside) << x << "," << y;
    }
}
