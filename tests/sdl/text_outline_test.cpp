// Outlined text as the real renderer draws it: the font's outline grows round the glyphs in its
// own colour, the fill stays on the very pixels the plain text covers, and the view's scale
// scales the outline with the text.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/sdl/screen_pixels.h"

namespace {

using namespace screen_pixels;

constexpr rt::Color kGround{120, 120, 120}, kFill{255, 0, 0}, kRim{3, 4, 10};

bool same(rt::Color a, rt::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class TextOutline : public ::testing::Test {
protected:
    void TearDown() override { screen().sdlCanvas().setView(1, 0, 0); }
    Image draw(rt::HAlign align, double width) {
        return render([&](rt::Canvas& c) {
            c.clear(kGround);
            c.text("fnt_TitleScreen", "Boost Grow", 500, 300, kFill, 1, align, rt::TextOutline{width, kRim});
        });
    }
};

TEST_F(TextOutline, TheRimGrowsRoundTheGlyphsAndTheFillStaysWhereItWas) {
    for (double scale : {1.0, 2.0})
        for (rt::HAlign align : {rt::HAlign::Left, rt::HAlign::Center, rt::HAlign::Right}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", alignment " + std::to_string(int(align)));
            screen().sdlCanvas().setView(scale, 0, 0);
            const Image plain = draw(align, 0), outlined = draw(align, 2);
            const int rim = int(2 * scale);
            // Where the plain text is solid, the outlined one is the same fill (its last edge
            // pixels now blend with the rim instead of the ground).
            std::vector<bool> glyph(plain.size());
            int solid = 0, left = 1280, right = 0, top = 720, bottom = 0;
            for (std::size_t i = 0; i < plain.size(); ++i) {
                glyph[i] = !same(plain[i], kGround, 2);
                if (glyph[i]) {
                    left = std::min(left, int(i % 1280));
                    right = std::max(right, int(i % 1280));
                    top = std::min(top, int(i / 1280));
                    bottom = std::max(bottom, int(i / 1280));
                }
                if (!same(plain[i], kFill, 4)) continue;
                ++solid;
                EXPECT_TRUE(same(outlined[i], kFill, 10)) << "pixel " << i % 1280 << ", " << i / 1280;
            }
            ASSERT_GT(solid, 200);
            // Round the glyphs: dark within rim - 1 px of them, untouched from rim + 2 px on, and
            // nothing changed farther out.
            int dark = 0;
            const int margin = rim + 4;
            for (std::size_t i = 0; i < plain.size(); ++i) {
                const int x = int(i % 1280), y = int(i / 1280);
                if (x < left - margin || x > right + margin || y < top - margin || y > bottom + margin) {
                    EXPECT_EQ(outlined[i], plain[i]) << x << ", " << y;
                }
            }
            for (int y = std::max(0, top - margin); y <= std::min(719, bottom + margin); ++y)
                for (int x = std::max(0, left - margin); x <= std::min(1279, right + margin); ++x) {
                    const std::size_t i = std::size_t(y) * 1280 + std::size_t(x);
                    if (glyph[i]) continue;
                    double nearest = 99;
                    for (int dy = -rim - 2; dy <= rim + 2; ++dy)
                        for (int dx = -rim - 2; dx <= rim + 2; ++dx) {
                            const int xx = x + dx, yy = y + dy;
                            if (xx < 0 || xx >= 1280 || yy < 0 || yy >= 720) continue;
                            if (glyph[std::size_t(yy) * 1280 + std::size_t(xx)])
                                nearest = std::min(nearest, std::hypot(dx, dy));
                        }
                    if (nearest <= rim - 1) {
                        ++dark;
                        EXPECT_LE(std::max({outlined[i].r, outlined[i].g, outlined[i].b}), 60) << x << ", " << y;
                    } else if (nearest >= rim + 2) {
                        EXPECT_TRUE(same(outlined[i], kGround, 3)) << x << ", " << y;
                    }
                }
            EXPECT_GT(dark, solid / 4);
        }
}

TEST_F(TextOutline, PlainTextIsNotTakenForOutlinedTextOfTheSameLine) {
    const Image first = draw(rt::HAlign::Left, 0);
    const Image outlined = draw(rt::HAlign::Left, 2);
    const Image again = draw(rt::HAlign::Left, 0);
    EXPECT_NE(first, outlined);
    EXPECT_EQ(first, again);
    // And the plain call draws what an outline of no width does.
    const Image viaPlain = render([&](rt::Canvas& c) {
        c.clear(kGround);
        c.text("fnt_TitleScreen", "Boost Grow", 500, 300, kFill, 1, rt::HAlign::Left);
    });
    EXPECT_EQ(first, viaPlain);
}

}  // namespace
