/*
 * Pins down the timing of alarms: when a countdown fires, how its length is rounded, and what a
 * handler may change while alarms are firing. Each test arms alarms on a probe object, steps the
 * world frame by frame and records from the probe's handler what fired.
 */
#include <gtest/gtest.h>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {
// Runs frames and returns the frame numbers in which alarm `n` fired.
std::vector<long> firings(TestWorld& t, Probe& p, int n, int frames) {
    std::vector<long> fired;
    auto previous = p.alarmed;
    // Wraps the current handler, so that one still runs. The wrapper refers to the local list and
    // must be removed before returning.
    p.alarmed = [&, previous](Probe& self, int k) {
        if (k == n) fired.push_back(self.world().frameNumber());
        if (previous) previous(self, k);
    };
    t.frames(frames);
    p.alarmed = previous;
    return fired;
}
}  // namespace

TEST(Alarms, SetToNFiresNFramesLaterOnceThenDisarms) {
    TestWorld t;
    Probe& p = t.make("obj_Alarmed");
    p.setAlarm(3, 4);  // armed before frame 1, as in a creation handler
    EXPECT_EQ(firings(t, p, 3, 10), std::vector<long>{4});
    EXPECT_EQ(p.alarm(3), -1);
}

TEST(Alarms, RoundingAndDisarming) {
    struct Case {
        double set;
        int armed;
    };
    // Halves round up, so 2.5 arms 3. Anything that rounds to zero or less disarms, so 0.4 reads
    // back as -1.
    for (const Case c : {Case{2.4, 2}, Case{2.5, 3}, Case{0.6, 1}, Case{0.4, -1}, Case{0, -1}, Case{-3, -1}}) {
        TestWorld t;
        Probe& p = t.make("obj_Alarmed");
        p.setAlarm(0, c.set);
        EXPECT_EQ(p.alarm(0), c.armed) << "set to " << c.set;
    }
}

TEST(Alarms, HandlerCanReArmItselfAndLaterAlarmsWaitTheirTurn) {
    TestWorld t;
    Probe& p = t.make("obj_Alarmed");
    p.setAlarm(0, 2);
    p.alarmed = [](Probe& self, int k) {
        if (k == 0) {
            self.setAlarm(0, 3);  // re-armed: stays armed
            self.setAlarm(1, 1);  // armed by an earlier alarm: fires next frame, not now
        }
    };
    std::vector<long> zero, one;
    auto inner = p.alarmed;
    p.alarmed = [&](Probe& self, int k) {
        (k == 0 ? zero : one).push_back(self.world().frameNumber());
        inner(self, k);
    };
    // Alarm 0 fires on frame 2 and every 3 frames after; alarm 1 follows one frame behind each
    // time.
    t.frames(9);
    EXPECT_EQ(zero, (std::vector<long>{2, 5, 8}));
    EXPECT_EQ(one, (std::vector<long>{3, 6, 9}));
}

TEST(Alarms, FireInNumberOrderAndDisarmingStopsOne) {
    TestWorld t;
    Probe& p = t.make("obj_Alarmed");
    std::vector<int> order;
    // Armed out of order on purpose: the firing order must come from the numbers.
    for (int n : {7, 2, 11, 0}) p.setAlarm(n, 1);
    p.alarmed = [&](Probe& self, int k) {
        order.push_back(k);
        if (k == 2) self.setAlarm(7, 0);  // disarmed before its turn
    };
    t.frame();
    EXPECT_EQ(order, (std::vector<int>{0, 2, 11}));
}
