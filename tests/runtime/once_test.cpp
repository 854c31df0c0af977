/*
 * Exercises rt::Once, which runs a piece of work a single time and gives its outcome to whoever
 * calls run: an empty string for success, a message for failure. The first test holds the work
 * open with promises to see a second thread wait; the other asks again after a failure.
 */
#include "runtime/once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

TEST(Once, WhoeverAsksWhileTheWorkRunsWaitsForItAndItRunsOnce) {
    std::atomic<int> runs{0};
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    rt::Once once([&] {
        ++runs;
        started.set_value();
        released.wait();
    });
    EXPECT_FALSE(once.done());
    std::thread first([&] { EXPECT_EQ(once.run(), ""); });
    // Waiting until the work has begun ensures that the second thread cannot be the one to start
    // it.
    started.get_future().wait();
    std::atomic<bool> secondBack{false};
    std::thread second([&] {
        EXPECT_EQ(once.run(), "");
        secondBack = true;
    });
    // Gives the second thread time to return too early. A slow machine can hide such a mistake
    // here but cannot make the test fail wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(secondBack);  // still held by the first one's work
    EXPECT_FALSE(once.done());
    release.set_value();
    first.join();
    second.join();
    EXPECT_TRUE(secondBack);
    EXPECT_TRUE(once.done());
    EXPECT_EQ(once.run(), "");
    EXPECT_EQ(runs, 1);
}

TEST(Once, AFailureIsToldToEveryAskerAndNotTriedAgain) {
    const struct {
        const char* what;
        std::function<void()> fail;
        std::string told;
    } cases[] = {
        {"a message", [] { throw std::runtime_error("SVG a.svg (spr_A) draws nothing"); },
         "SVG a.svg (spr_A) draws nothing"},
        {"an empty message", [] { throw std::runtime_error(""); }, "failed without saying why"},
        {"no exception class", [] { throw 3; }, "failed without saying why"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        rt::Once once([&] {
            ++runs;
            c.fail();
        });
        EXPECT_EQ(once.run(), c.told);
        std::string other;
        // The join comes before other is read, so the string is complete by then.
        std::thread([&] { other = once.run(); }).join();
        EXPECT_EQ(other, c.told);
        EXPECT_TRUE(once.done());
        EXPECT_EQ(runs, 1);
    }
}

}  // namespace
