// Creation, destruction, class queries and the order of the frame's phases.
#include <gtest/gtest.h>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

// The order of the log is the proof: the child's entry falls between the parent's two, so its
// creation handler has finished by the time make returns, and value is already 7.
TEST(Lifecycle, CreationRunsInsideTheCreatorAndIsSeenAtOnce) {
    TestWorld t;
    std::vector<std::string> log;
    Probe& parent = t.make("obj_Parent");
    parent.step = [&](Probe& self) {
        log.push_back("parent before");
        Probe& child = t.make("obj_Child", 5, 6, [&](Probe& c) {
            log.push_back("child created at " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)));
            c.value = 7;
        });
        // The creator reads what the creation handler wrote, in the same handler.
        log.push_back("parent sees " + std::to_string(int(child.value)));
        // Class queries find the child in the same step that made it, without waiting for a later
        // phase.
        EXPECT_TRUE(self.world().exists(rt::kindNamed("obj_Child")));
        self.step = nullptr;
    };
    t.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent before", "child created at 5,6", "parent sees 7"}));
}

// An alarm set to 1 goes off in the first frame, ahead of the step phase. The new instance
// therefore takes part in that frame's steps and motion, though it did not exist when the frame
// began.
TEST(Lifecycle, InstanceCreatedInAPhaseJoinsFromTheNextPhase) {
    TestWorld t;
    std::vector<std::string> log;
    Probe& maker = t.make("obj_Maker");
    maker.setAlarm(0, 1);
    maker.alarmed = [&](Probe&, int) {
        Probe& laser = t.make("obj_Made");
        laser.setHspeed(3);
        laser.step = [&](Probe&) { log.push_back("made steps"); };
    };
    t.frame();
    // Made by an alarm: it steps and moves in the same frame.
    EXPECT_EQ(log, std::vector<std::string>{"made steps"});
    // An x of 3 is one move at hspeed 3, so motion reached the new instance once in its first
    // frame.
    EXPECT_EQ(t.world->first(rt::kindNamed("obj_Made"))->x, 3);
}

// Here a destroys both b and itself from inside its own step. Destruction hides an instance from
// queries at once, yet the running handler goes on to its last line.
TEST(Lifecycle, DestructionNeverCutsTheRunningHandlerShort) {
    TestWorld t;
    Probe& a = t.make("obj_A");
    Probe& b = t.make("obj_B");
    int destroyedCalls = 0, bSteps = 0;
    b.destroyed = [&](Probe&) { ++destroyedCalls; };
    b.step = [&](Probe&) { ++bSteps; };
    a.step = [&](Probe& self) {
        b.destroy();
        self.destroy();
        // Both are gone for queries, but this handler runs on and still writes its own fields.
        self.value = 42;
        EXPECT_FALSE(self.world().exists(rt::kindNamed("obj_B")));
        EXPECT_FALSE(self.world().exists(rt::kindNamed("obj_A")));
        b.destroy();  // a second destroy does nothing
    };
    // The frame is run and ended by separate calls, so that a.value can be read after a was
    // destroyed but before the frame is closed.
    t.world->runFrame({}, nullptr);
    EXPECT_EQ(a.value, 42);
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_EQ(bSteps, 0);  // b was destroyed before its step came round
    // Destroyed instances have left this list before endFrame is called.
    EXPECT_TRUE(t.world->instances().empty());
    t.world->endFrame();
    t.frame();
    EXPECT_EQ(bSteps, 0);
}

// Reading by class gives the oldest instance still alive, so destroying one moves the answer on to
// two. Writing through each visits two and three and passes over the destroyed one, whose value
// stays 1.
TEST(Lifecycle, ClassReadsTakeTheFirstLiveInstanceAndWritesReachEvery) {
    TestWorld t;
    const rt::KindId kind = rt::kindNamed("obj_Many");
    // With no instance of the kind the answer is null, so a caller has to check before it reads
    // through the pointer.
    EXPECT_EQ(t.world->first(kind), nullptr);
    int none = 0;
    t.world->each(kind, [&](rt::Instance&) { ++none; });  // writing with none existing is harmless
    EXPECT_EQ(none, 0);
    Probe& one = t.make("obj_Many");
    Probe& two = t.make("obj_Many");
    Probe& three = t.make("obj_Many");
    one.value = 1;
    two.value = 2;
    EXPECT_EQ(t.world->first<Probe>(kind), &one);
    one.destroy();
    EXPECT_EQ(t.world->first<Probe>(kind)->value, 2);
    t.world->each(kind, [](rt::Instance& i) { static_cast<Probe&>(i).value = 9; });
    EXPECT_EQ(two.value, 9);
    EXPECT_EQ(three.value, 9);
    EXPECT_EQ(one.value, 1);
    EXPECT_EQ(t.world->count(kind), 2);
}

// Were the frame run instance by instance, the log would read alarm p, key p, step p and then q.
// The expected list has both alarms, then both keys, then both steps, with p ahead of q as it was
// made first.
TEST(Lifecycle, PhasesRunInOrderAcrossAllInstances) {
    TestWorld t;
    std::vector<std::string> log;
    for (const char* name : {"p", "q"}) {
        Probe& p = t.make(std::string("obj_") + name);
        p.setAlarm(0, 1);
        // The name is captured by value because the loop variable changes before the handlers run;
        // the log is shared by reference.
        p.alarmed = [&, name](Probe&, int) { log.push_back(std::string("alarm ") + name); };
        p.key = [&, name](Probe&, rt::Key, bool) { log.push_back(std::string("key ") + name); };
        p.step = [&, name](Probe&) { log.push_back(std::string("step ") + name); };
    }
    rt::FrameInput in{{rt::InputEvent::Type::KeyPress, 0, 0, 0, rt::Key::Escape}};
    t.frame(in);
    EXPECT_EQ(log, (std::vector<std::string>{"alarm p", "alarm q", "key p", "key q", "step p", "step q"}));
}

TEST(Lifecycle, GoingToARoomWaitsForTheEndOfTheFrame) {
    TestWorld t;
    int made = 0;
    // The room's function fills it with instances, and the counter shows how many times it has
    // been called.
    t.world->addRoom({"Next", rt::kBlack, [&](rt::World& w) {
                          ++made;
                          w.create<Probe>(1, 2, "obj_InNext");
                      }});
    Probe& old = t.make("obj_Old");
    int oldDestroyed = 0, oldSteps = 0;
    old.destroyed = [&](Probe&) { ++oldDestroyed; };
    old.step = [&](Probe& self) {
        ++oldSteps;
        self.world().gotoRoom("Next");
    };
    t.world->runFrame({}, nullptr);
    EXPECT_EQ(t.world->room(), "Test");  // still the old room for this frame's trace
    // The request is logged in the frame that made it, although the room itself changes in
    // endFrame.
    EXPECT_EQ(t.world->log().events, std::vector<std::string>{"room Next"});
    t.world->endFrame();
    EXPECT_EQ(t.world->room(), "Next");
    EXPECT_EQ(made, 1);  // created before the next frame
    EXPECT_EQ(oldDestroyed, 0);  // the old room's instances end without handlers
    // A fatal check, because the next line reads element 0.
    ASSERT_EQ(t.world->instances().size(), 1u);
    EXPECT_EQ(t.world->instances()[0]->kindName(), "obj_InNext");
    t.frame();
    // Still 1 after another frame, so the old instance no longer steps. The counters belong to the
    // test and can be read after that instance is gone.
    EXPECT_EQ(oldSteps, 1);
}
