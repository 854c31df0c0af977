#include <gtest/gtest.h>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {
// 20x10 with only its right half solid; origin at the centre, so at rest the solid part
// lies right of the instance's point.
std::vector<std::string> rightHalf() {
    return std::vector<std::string>(10, std::string(10, '.') + std::string(10, '#'));
}
}  // namespace

struct ContactTest : ::testing::Test {
    TestWorld t;
    ContactTest() {
        t.sprites.add(testing_support::patternSprite("spr_Half", rightHalf(), rt::MaskKind::Precise, 10, 5));
        t.sprites.add(testing_support::boxSprite("spr_Dot", 2, 2));
        t.sprites.add(testing_support::boxSprite("spr_Wide", 40, 20, rt::MaskKind::Ellipse));
    }
    Probe& at(const char* kind, const char* sprite, double x, double y) {
        Probe& p = t.make(kind, x, y);
        p.sprite = &t.sprites.get(sprite);
        return p;
    }
};

TEST_F(ContactTest, PreciseMaskFollowsScaleMirrorAndRotation) {
    struct Case {
        const char* what;
        double xscale, yscale, angle;
        double dotX, dotY;  // relative to the shape's point
        bool touches;
    };
    const Case cases[] = {
        {"at rest, right half", 1, 1, 0, 5, 0, true},
        {"at rest, left half is clear", 1, 1, 0, -5, 0, false},
        {"mirrored puts it on the left", -1, 1, 0, -5, 0, true},
        {"mirrored clears the right", -1, 1, 0, 5, 0, false},
        {"scaled twice reaches further", 2, 1, 0, 17, 0, true},
        {"unscaled does not reach there", 1, 1, 0, 17, 0, false},
        {"scaled in y grows taller", 1, 3, 0, 5, 12, true},
        {"turned 90 counterclockwise points up", 1, 1, 90, 0, -6, true},
        {"turned 90 leaves the right clear", 1, 1, 90, 6, 0, false},
        {"turned 180 points left", 1, 1, 180, -6, 0, true},
        {"turned 45 lies on the diagonal", 1, 1, 45, 5, -5, true},
        {"turned 45 is clear below", 1, 1, 45, 5, 5, false},
    };
    for (const Case& c : cases) {
        t.reset();
        Probe& shape = at("obj_Shape", "spr_Half", 300, 300);
        shape.xscale = c.xscale;
        shape.yscale = c.yscale;
        shape.angle = c.angle;
        Probe& dot = at("obj_Dot", "spr_Dot", 300 + c.dotX, 300 + c.dotY);
        EXPECT_EQ(t.world->overlaps(shape, dot), c.touches) << c.what;
        EXPECT_EQ(t.world->overlaps(dot, shape), c.touches) << c.what << " (reversed)";
    }
}

TEST_F(ContactTest, EllipseMaskLeavesItsCornersOut) {
    Probe& oval = at("obj_Oval", "spr_Wide", 100, 100);  // 40x20 ellipse
    EXPECT_TRUE(t.world->containsPoint(oval, 119, 100));
    EXPECT_TRUE(t.world->containsPoint(oval, 100, 109));
    EXPECT_FALSE(t.world->containsPoint(oval, 118, 108));  // inside the box, outside the ellipse
    oval.xscale = 0;  // a shape scaled to nothing touches nothing
    EXPECT_FALSE(t.world->containsPoint(oval, 100, 100));
}

TEST_F(ContactTest, HandlerRunsForEachOverlappingPartnerOfItsKind) {
    Probe& hunter = at("obj_Hunter", "spr_Half", 300, 300);
    Probe& near = at("obj_Prey", "spr_Dot", 305, 300);
    at("obj_Prey", "spr_Dot", 100, 100);  // far away
    Probe& other = at("obj_Other", "spr_Dot", 306, 300);  // touching, but no handler for its kind
    Probe& alsoNear = at("obj_Prey", "spr_Dot", 308, 302);
    std::vector<rt::Instance*> met;
    hunter.onContact(rt::kindNamed("obj_Prey"), [&](rt::Instance& prey) { met.push_back(&prey); });
    t.frame();
    EXPECT_EQ(met, (std::vector<rt::Instance*>{&near, &alsoNear}));
    (void)other;
}

TEST_F(ContactTest, DestroyedInstancesTakeNoFurtherContacts) {
    Probe& a = at("obj_Bomb", "spr_Half", 300, 300);
    Probe& b = at("obj_Target", "spr_Dot", 305, 300);
    Probe& c = at("obj_Target", "spr_Dot", 306, 300);
    int aHits = 0, bHits = 0;
    a.onContact(rt::kindNamed("obj_Target"), [&](rt::Instance& other) {
        ++aHits;
        other.destroy();
        a.destroy();  // no more calls for a once it is destroyed
    });
    b.onContact(rt::kindNamed("obj_Bomb"), [&](rt::Instance&) { ++bHits; });
    t.frame();
    EXPECT_EQ(aHits, 1);
    EXPECT_EQ(bHits, 0);  // both ended before b's turn came
    EXPECT_TRUE(c.alive());
}

// A laser that breaks a meteor still ends at it: the pair's second handler meets a partner
// the first one removed, while an instance removed before the contacts is met by none.
TEST_F(ContactTest, BothHandlersOfATouchingPairRunWhicheverRemovesItselfFirst) {
    for (bool meteorFirst : {true, false}) {
        t.reset();
        Probe* first = &at(meteorFirst ? "obj_Rock" : "obj_Beam", "spr_Half", 300, 300);
        Probe* second = &at(meteorFirst ? "obj_Beam" : "obj_Rock", "spr_Dot", 305, 300);
        Probe& rock = meteorFirst ? *first : *second;
        Probe& beam = meteorFirst ? *second : *first;
        Probe& gone = at("obj_Rock", "spr_Dot", 306, 300);
        gone.step = [](Probe& p) { p.destroy(); };  // removed in its step, before the contacts
        int rockMet = 0, beamMet = 0;
        rock.onContact(rt::kindNamed("obj_Beam"), [&](rt::Instance&) {
            ++rockMet;
            rock.destroy();
        });
        beam.onContact(rt::kindNamed("obj_Rock"), [&](rt::Instance&) {
            ++beamMet;
            beam.destroy();
        });
        t.frame();
        EXPECT_EQ(rockMet, 1) << (meteorFirst ? "rock first" : "beam first");
        EXPECT_EQ(beamMet, 1) << (meteorFirst ? "rock first" : "beam first");
        t.frame();  // gone from the world at the end of the frame
        EXPECT_EQ(rockMet + beamMet, 2);
    }
}

// An instance made by a contact handler joins the contacts in the next frame: a later
// handler does not meet it in this one (its own handlers could not run there either), and
// from the next frame both sides of the pair meet as usual.
TEST_F(ContactTest, WhatAContactHandlerMakesIsMetFromTheNextFrame) {
    Probe& breaker = at("obj_Breaker", "spr_Half", 300, 300);
    Probe& beam = at("obj_Beam", "spr_Dot", 305, 300);
    Probe* shard = nullptr;
    breaker.onContact(rt::kindNamed("obj_Beam"), [&](rt::Instance&) {
        if (!shard) shard = &at("obj_Shard", "spr_Dot", 305, 300);
    });
    int beamMet = 0, shardMet = 0;
    beam.onContact(rt::kindNamed("obj_Shard"), [&](rt::Instance&) { ++beamMet; });
    t.frame();
    ASSERT_NE(shard, nullptr);
    shard->onContact(rt::kindNamed("obj_Beam"), [&](rt::Instance&) { ++shardMet; });
    EXPECT_EQ(beamMet, 0);
    t.frame();
    EXPECT_EQ(beamMet, 1);
    EXPECT_EQ(shardMet, 1);
}

// Where a mask lies is kept between questions, but follows every change of the instance.
TEST_F(ContactTest, AMaskFollowsItsInstanceBetweenQuestions) {
    Probe& shape = at("obj_Shape", "spr_Half", 300, 300);
    Probe& dot = at("obj_Dot", "spr_Dot", 305, 300);
    EXPECT_TRUE(t.world->overlaps(shape, dot));
    shape.x = 290;  // its solid half spans x 290 to 300 now
    EXPECT_FALSE(t.world->overlaps(shape, dot));
    shape.xscale = 2;  // and 290 to 310 when twice as wide
    EXPECT_TRUE(t.world->overlaps(shape, dot));
    shape.angle = 180;  // turned round, it points left of 290
    EXPECT_FALSE(t.world->overlaps(shape, dot));
    shape.angle = 0;
    shape.sprite = &t.sprites.get("spr_Dot");  // a 2 px dot at 290
    EXPECT_FALSE(t.world->overlaps(shape, dot));
}
