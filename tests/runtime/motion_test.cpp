/*
 * Checks that the two descriptions of motion, speed with direction and hspeed with vspeed, follow
 * each other whichever one is set, and that a frame applies motion and animation after the step.
 * Angles are in degrees, counterclockwise from the right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

TEST(Motion, SpeedAndDirectionStayInStepWithTheComponents) {
    TestWorld t;
    Probe& p = t.make("obj_Mover", 100, 100);
    p.setMotion(90, 2);  // straight up: y grows downward
    EXPECT_EQ(p.hspeed(), 0);
    EXPECT_EQ(p.vspeed(), -2);
    p.setHspeed(-2);
    p.setVspeed(0);
    EXPECT_DOUBLE_EQ(p.speed(), 2);
    EXPECT_DOUBLE_EQ(p.direction(), 180);
    p.setVspeed(2);  // down-left
    EXPECT_DOUBLE_EQ(p.direction(), 225);
    EXPECT_NEAR(p.speed(), 2 * std::sqrt(2.0), 1e-12);
    // Changing the speed keeps the heading of 225, so both components shrink to a length of the
    // square root of 0.5.
    p.setSpeed(1);
    EXPECT_NEAR(p.hspeed(), -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(p.vspeed(), std::sqrt(0.5), 1e-12);
    p.setDirection(-90);  // wraps into [0, 360)
    EXPECT_DOUBLE_EQ(p.direction(), 270);
    EXPECT_EQ(p.vspeed(), 1);
    p.setSpeed(0);  // a still object keeps its heading
    EXPECT_DOUBLE_EQ(p.direction(), 270);
    // The heading of 270 survived the stop, so the new speed goes wholly into vspeed, downward.
    p.setSpeed(3);
    EXPECT_EQ(p.vspeed(), 3);
}

TEST(Motion, PositionMovesAfterTheStepAndAnimationWraps) {
    TestWorld t;
    const rt::Sprite& strip = t.sprites.add([] {
        auto s = testing_support::boxSprite("spr_Strip", 4, 4);
        s.frames = 4;
        return s;
    }());
    Probe& p = t.make("obj_Mover", 10, 20);
    p.sprite = &strip;
    p.imageSpeed = 1.5;
    p.image = 3;
    p.setHspeed(2);
    double seenInStep = -1;
    p.step = [&](Probe& self) { seenInStep = self.x; };
    t.frame();
    EXPECT_EQ(seenInStep, 10);  // the step sees the position before motion
    EXPECT_EQ(p.x, 12);
    // Image 3 plus 1.5 is 4.5, which wraps past the strip's four frames to 0.5.
    EXPECT_DOUBLE_EQ(p.image, 0.5);
    EXPECT_EQ(p.frame(), 0);
}
