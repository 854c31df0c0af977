#include "runtime/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using rt::sdl::FramePacer;

// A counter of 6000 ticks a second: one frame is 100 ticks at 60 frames a second.
TEST(FramePacer, RunsOneFrameEachPeriodAndWaitsInBetween) {
    FramePacer pacer(6000, 60, 4);
    pacer.start(1000);
    EXPECT_EQ(pacer.due(1000), 1);
    EXPECT_EQ(pacer.due(1050), 0);
    EXPECT_EQ(pacer.ticksUntilNext(1050), 50u);
    EXPECT_EQ(pacer.due(1099), 0);
    EXPECT_EQ(pacer.due(1100), 1);
    EXPECT_EQ(pacer.due(1100), 0);
    // Late by a little more than two frames: the two missed ones run now.
    EXPECT_EQ(pacer.due(1320), 2);
    EXPECT_EQ(pacer.ticksUntilNext(1320), 80u);
}

TEST(FramePacer, KeepsTheRateWhenAFrameIsNotAWholeNumberOfTicks) {
    // 1000 ticks a second: frames are 16.67 ticks apart; rounding each one would drift.
    FramePacer pacer(1000, 60, 4);
    pacer.start(0);
    int frames = 0;
    for (std::uint64_t t = 0; t <= 10000; ++t) frames += pacer.due(t);
    EXPECT_EQ(frames, 601);  // frames 0 to 600 over ten seconds
}

TEST(FramePacer, AfterAStallCatchesUpOnlyAFewFrames) {
    FramePacer pacer(6000, 60, 4);
    pacer.start(0);
    EXPECT_EQ(pacer.due(0), 1);
    EXPECT_EQ(pacer.due(5000), 4);  // fifty frames late: four, and the rest forgotten
    EXPECT_EQ(pacer.due(5000), 0);
    EXPECT_EQ(pacer.ticksUntilNext(5000), 100u);
    EXPECT_EQ(pacer.due(5100), 1);
    EXPECT_EQ(pacer.due(5199), 0);
}

TEST(FramePacer, LongRunsDoNotOverflow) {
    const std::uint64_t perSecond = 1000000000;  // a nanosecond counter
    FramePacer pacer(perSecond, 60, 4);
    const std::uint64_t start = 1ull << 50;
    pacer.start(start);
    const std::uint64_t day = 86400ull * perSecond;
    EXPECT_EQ(pacer.due(start), 1);
    EXPECT_EQ(pacer.due(start + day), 4);
    EXPECT_EQ(pacer.ticksUntilNext(start + day), perSecond / 60);
}

}  // namespace
