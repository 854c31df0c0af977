// The level grid as the real renderer shows it: twenty faces of one size in four even columns at
// the buttons' points, the locked 21st under the last, and every caption in the middle of its face.
#include <gtest/gtest.h>

#include <string>

#include "frontend/title_screen.h"
#include "tests/sdl/screen_pixels.h"

namespace {

using namespace screen_pixels;

struct Box {
    double left, top, right, bottom;
    double midX() const { return (left + right) / 2; }
    double midY() const { return (top + bottom) / 2; }
};

// Where a button's face lies on the field: its image about its origin, at its scale.
Box face(const rt::Instance& b) {
    const rt::Sprite& s = *b.sprite;
    const double left = b.x - s.originX * b.xscale, top = b.y - s.originY * b.yscale;
    return {left, top, left + s.width * b.xscale, top + s.height * b.yscale};
}

class LevelGridLook : public ::testing::Test {
protected:
    void SetUp() override {
        h.skipSplash();
        h.tap(0, 640, 100);  // the intro ends
        h.run(46);
        h.hold(0, 600, 560);  // "Skirmish"
        h.run();
        h.release(0);
        h.run(130);  // the planet has risen and the labels have faded in
    }
    const rt::Instance& button(int n) {
        const rt::Instance* b = h.first("obj_Level" + std::to_string(n));
        if (!b) throw std::runtime_error("no obj_Level" + std::to_string(n));
        return *b;
    }
    static double pointX(int n) { return 300 + 200 * ((n - 1) / 5); }
    static double pointY(int n) { return 260 + 50 * ((n - 1) % 5); }
    testing_support::GameHarness h;
};

TEST_F(LevelGridLook, TheFacesStandInEvenColumnsWithTheLockedOneUnderTheLast) {
    const Box first = face(button(1));
    EXPECT_NEAR(first.right - first.left, 180, 0.5);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Instance& b = button(n);
        EXPECT_EQ(b.x, pointX(n));
        EXPECT_EQ(b.y, pointY(n));
        const Box f = face(b);
        // The same face as level 1's, moved by the buttons' own steps: 200 px a column, 50 a row.
        EXPECT_DOUBLE_EQ(f.left - first.left, pointX(n) - 300);
        EXPECT_DOUBLE_EQ(f.right - first.right, pointX(n) - 300);
        EXPECT_DOUBLE_EQ(f.top - first.top, pointY(n) - 260);
        EXPECT_DOUBLE_EQ(f.bottom - first.bottom, pointY(n) - 260);
    }
    const Box locked = face(button(21)), last = face(button(20));
    EXPECT_DOUBLE_EQ(locked.left, last.left);
    EXPECT_DOUBLE_EQ(locked.right, last.right);
    EXPECT_DOUBLE_EQ(locked.top - last.top, 50);
}

// The title screen draws "Level.N" with its top-left corner 80 px left of and 25 px above the
// button's point; what it adds to the screen is the caption, found in the band of each button.
TEST_F(LevelGridLook, EachCaptionStandsInTheMiddleOfItsFace) {
    zeppik::TitleScreen* title = h.first<zeppik::TitleScreen>("obj_TitleScreen");
    ASSERT_TRUE(title);
    ASSERT_DOUBLE_EQ(title->levelfade, 0.9);
    const Image with = render([&](rt::Canvas& c) { title->onDraw(c); });
    title->levelfade = 0;
    const Image without = render([&](rt::Canvas& c) { title->onDraw(c); });
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const Box f = face(button(n));
        Box ink{1e9, 1e9, -1e9, -1e9};
        for (int y = int(f.top); y < int(f.bottom); ++y)
            for (int x = int(f.left) - 20; x < int(f.right) + 20; ++x) {
                const rt::Color a = at(with, x, y), b = at(without, x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 150) continue;
                ink = {std::min(ink.left, double(x)), std::min(ink.top, double(y)), std::max(ink.right, x + 1.0),
                       std::max(ink.bottom, y + 1.0)};
            }
        ASSERT_GT(ink.right - ink.left, 90);  // "Level.N" at 36 px
        // Captions of one digit are about 11 px narrower than those of two; the face sits midway.
        EXPECT_NEAR(ink.midX(), f.midX(), 6.5);
        EXPECT_NEAR(ink.midY(), f.midY(), 4);
        EXPECT_GE(ink.left - f.left, 16);
        EXPECT_GE(f.right - ink.right, 16);
    }
}

}  // namespace
