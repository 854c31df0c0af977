/*
 * Checks how InputMapper turns mouse, finger, key and pause calls into events in field
 * coordinates, and how letterbox fits the 1280x720 field into an output. The calls queue events
 * until take() hands them over and leaves the queue empty. Most tests turn the whole queue into
 * text with show, so a missing, extra or misplaced event fails them as surely as a wrong position.
 */
#include "runtime/sdl/input_mapper.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using rt::InputEvent;
using rt::sdl::InputMapper;
using rt::sdl::letterbox;
using rt::sdl::View;
using Type = InputEvent::Type;

// Each event ends in "; ", so an empty queue gives "". Keys appear as their enum numbers, which is
// why the expected text is built from int(rt::Key).
std::string show(const rt::FrameInput& events) {
    std::ostringstream out;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case Type::Down: out << "down " << e.slot << " " << e.x << " " << e.y; break;
            case Type::Move: out << "move " << e.slot << " " << e.x << " " << e.y; break;
            case Type::Up: out << "up " << e.slot << " " << e.x << " " << e.y; break;
            case Type::KeyPress: out << "press " << int(e.key); break;
            case Type::KeyRelease: out << "release " << int(e.key); break;
            case Type::Resume: out << "resume"; break;
        }
        out << "; ";
    }
    return out.str();
}

TEST(Letterbox, TheFieldFillsTheLargerSideAndCentres) {
    const struct {
        int w, h;
        double scale;
        int x, y;
    } cases[] = {
        {1280, 720, 1, 0, 0},        {2560, 1440, 2, 0, 0},    {1920, 1200, 1.5, 0, 60},
        {3000, 720, 1, 860, 0},      {640, 720, 0.5, 0, 180},  {1000, 1000, 0.78125, 0, 219},
    };
    // The scale is the smaller of w/1280 and h/720, and the space left over is halved. For
    // 1920x1200 that is 1.5, a field 1080 high and 60 above it; for 1000x1000 the half is 218.75,
    // expected as the whole pixel 219.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const View v = letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale);
        EXPECT_EQ(v.offsetX, c.x);
        EXPECT_EQ(v.offsetY, c.y);
    }
}

// A 1920x1200 output: the field at scale 1.5, 60 pixels down.
class MapperTest : public ::testing::Test {
protected:
    // Output size and window size are equal here, so mouse positions count as pixels without
    // scaling.
    void SetUp() override { input.setView(letterbox(1920, 1200), 1920, 1200, 1920, 1200); }
    InputMapper input;
};

TEST_F(MapperTest, TheLeftButtonIsSlotZeroInFieldCoordinates) {
    input.mouseMove(30, 30);  // not held: nothing
    // (960, 600) becomes 960 / 1.5 = 640 and (600 - 60) / 1.5 = 360.
    input.mouseDown(960, 600);
    input.mouseMove(960, 660);
    input.mouseMove(960, 660);  // no motion: no event
    input.mouseUp(960, 660);
    input.mouseMove(0, 0);
    EXPECT_EQ(show(input.take()), "down 0 640 360; move 0 640 400; up 0 640 400; ");
    EXPECT_EQ(show(input.take()), "");

    // Let go somewhere new: the release lands there.
    input.mouseDown(0, 60);
    input.mouseUp(1920, 1140);
    EXPECT_EQ(show(input.take()), "down 0 0 0; move 0 1280 720; up 0 1280 720; ");
}

TEST_F(MapperTest, HighDensityWindowsScalePointsToPixels) {
    // A 960x600 window drawn with 1920x1200 pixels.
    input.setView(letterbox(1920, 1200), 1920, 1200, 960, 600);
    // Each point is two pixels, so this is pixel (960, 600), again 640, 360 in the field.
    input.mouseDown(480, 300);
    EXPECT_EQ(show(input.take()), "down 0 640 360; ");
}

TEST_F(MapperTest, FingersTakeTheLowestFreeSlotUntilLifted) {
    // Finger positions are fractions of the output: 0.05 of 1200 is pixel 60, the field's top
    // edge, and 0.95 is pixel 1140, its bottom edge.
    input.fingerDown(11, 0.5, 0.5);
    input.fingerDown(22, 0.0, 0.05);
    input.fingerUp(11, 0.5, 0.5);
    input.fingerDown(33, 1.0, 0.95);  // slot 0 is free again
    input.fingerMove(22, 0.25, 0.05);
    input.fingerMove(99, 0.1, 0.1);  // not a finger we know
    EXPECT_EQ(show(input.take()),
              "down 0 640 360; down 1 0 0; up 0 640 360; down 0 1280 720; move 1 320 0; ");

    // Fingers 33 and 22 still hold slots 0 and 1. Fingers 43 and 44 find all five slots taken, so
    // the move and lift of 44 below must add nothing to the three downs.
    for (int f = 40; f < 45; ++f) input.fingerDown(f, 0.5, 0.5);  // slots 2, 3, 4, then none
    input.fingerMove(44, 0.1, 0.5);
    input.fingerUp(44, 0.1, 0.5);
    const rt::FrameInput events = input.take();
    ASSERT_EQ(events.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(events[std::size_t(i)].slot, 2 + i);
}

TEST_F(MapperTest, MouseAndFingersShareTheSlotsWithoutStealing) {
    input.fingerDown(5, 0.5, 0.5);  // slot 0
    input.mouseDown(10, 70);        // slot 0 is a finger's: ignored
    // The ignored press must not let this release lift the finger: the one "up" before the mouse's
    // own press comes from fingerUp.
    input.mouseUp(10, 70);
    input.fingerUp(5, 0.5, 0.5);
    input.mouseDown(960, 600);  // now the mouse has slot 0
    input.fingerDown(6, 0.5, 0.5);
    EXPECT_EQ(show(input.take()), "down 0 640 360; up 0 640 360; down 0 640 360; down 1 640 360; ");
}

// A resume needs a pause before it: two pauses in a row count as one, and the first return uses it
// up. The resume keeps its place among the key events.
TEST_F(MapperTest, KeysAndOneResumeAfterEachPause) {
    input.returned();  // focus at start-up is no resume
    input.key(rt::Key::R, true);
    input.key(rt::Key::R, false);
    input.paused();
    input.paused();    // minimised, then the focus goes too
    input.returned();  // restored
    input.returned();  // and the focus comes back
    input.key(rt::Key::Escape, true);
    EXPECT_EQ(show(input.take()), "press " + std::to_string(int(rt::Key::R)) + "; release " +
                                      std::to_string(int(rt::Key::R)) + "; resume; press " +
                                      std::to_string(int(rt::Key::Escape)) + "; ");
}

}  // namespace
