// Work spread over threads hands what it throws to the thread that waits for it: an exception
// that left a thread would end the program.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/sdl/parallel.h"
#include "runtime/sdl/work_threads.h"

namespace {

TEST(ParallelFor, TheCallerGetsWhatTheLowestFailingIndexThrew) {
    for (const std::size_t n : {1u, 7u, 200u}) {
        SCOPED_TRACE(n);
        std::vector<std::atomic<int>> runs(n);
        const std::size_t first = n / 3, second = n - 1;  // the same index when n is 1
        std::string said;
        try {
            rt::sdl::parallelFor(n, [&](std::size_t i) {
                ++runs[i];
                if (i == first || i == second) throw std::runtime_error("job " + std::to_string(i));
            });
        } catch (const std::runtime_error& e) {
            said = e.what();
        }
        EXPECT_EQ(said, "job " + std::to_string(first));
        for (std::size_t i = 0; i <= first; ++i) EXPECT_EQ(runs[i], 1) << i;  // every index below it ran once
    }
    EXPECT_THROW(rt::sdl::parallelFor(5, [](std::size_t i) { if (i == 3) throw 42; }), int);
    std::vector<std::atomic<int>> runs(50);
    rt::sdl::parallelFor(runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << i;
}

TEST(WorkThreads, AJobThatThrowsIsAFaultAndTheOthersStillRun) {
    std::atomic<int> done{0};
    std::vector<rt::sdl::WorkThreads::Job> jobs;
    for (int i = 0; i < 6; ++i)
        jobs.push_back([&done, i]() -> std::string {
            ++done;
            if (i == 2) throw std::runtime_error("cannot read sound file x.sfx (snd_X): Permission denied");
            return "";
        });
    rt::sdl::WorkThreads threads(std::move(jobs), 1);  // one after another: the fault is the first
    threads.finish();
    EXPECT_EQ(done, 6);
    EXPECT_EQ(threads.fault(), "cannot read sound file x.sfx (snd_X): Permission denied");

    rt::sdl::WorkThreads silent({[]() -> std::string { throw 42; }}, 2);
    silent.finish();
    EXPECT_EQ(silent.fault(), "failed without saying why");
}

}  // namespace
