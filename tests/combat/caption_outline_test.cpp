// Each power-up caption keeps its own colour and gains a dark outline in the same draw, so the
// dark ones (blue, purple, green) read over space and over the planet and moon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/caption.h"
#include "tests/support/match.h"

namespace {

using zeppik::PowerUpKind;

struct TextDraw {
    std::string font, text;
    double x, y;
    rt::Color color;
    double alpha;
    rt::HAlign align;
    bool outlined = false;
    rt::TextOutline outline;
};

struct Texts : rt::Canvas {
    std::vector<TextDraw> draws;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite&, int, double, double, double, double, double, rt::Color, double,
                rt::Blend) override {}
    void text(std::string_view f, std::string_view t, double x, double y, rt::Color c, double a,
              rt::HAlign h) override {
        draws.push_back({std::string(f), std::string(t), x, y, c, a, h, false, {}});
    }
    void text(std::string_view f, std::string_view t, double x, double y, rt::Color c, double a, rt::HAlign h,
              const rt::TextOutline& o) override {
        draws.push_back({std::string(f), std::string(t), x, y, c, a, h, true, o});
    }
    void rect(double, double, double, double, rt::Color, double) override {}
};

// The seven captions: text, colour and offset to the left of the collector.
const struct {
    PowerUpKind kind;
    const char* text;
    std::uint32_t color;
    double offset;
} kCaptions[] = {
    {PowerUpKind::DCannon, "Double Cannon", 0xFF0000, 140}, {PowerUpKind::Shockwave, "Shockwave", 0xFFFFFF, 90},
    {PowerUpKind::Invincibility, "Repulser", 0xFFA040, 85}, {PowerUpKind::Boost, "Boost", 0x0000FF, 50},
    {PowerUpKind::Shield, "Shield", 0x800080, 60},          {PowerUpKind::Shrink, "Shrink", 0xFFFF00, 60},
    {PowerUpKind::Grow, "Grow", 0x008000, 40},
};

TEST(CaptionOutline, EachCaptionIsOneDrawInItsColourWithADarkOutline) {
    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.text);
        testing_support::GameHarness h;
        testing_support::startBattle(h);
        auto& caption = h.world().create<zeppik::Caption>(500, 400, c.kind);
        caption.onStep();  // one frame on: a pixel higher, 0.009 fainter
        Texts canvas;
        caption.onDraw(canvas);
        ASSERT_EQ(canvas.draws.size(), 1u);
        const TextDraw& d = canvas.draws[0];
        EXPECT_EQ(d.font, "fnt_TitleScreen");
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.x, 500 - c.offset);
        EXPECT_EQ(d.y, 399);
        EXPECT_EQ(d.color, rt::rgb(c.color));
        EXPECT_DOUBLE_EQ(d.alpha, 0.991);
        EXPECT_EQ(d.align, rt::HAlign::Left);
        ASSERT_TRUE(d.outlined);
        EXPECT_GE(d.outline.width, 1.5);  // seen round 36 px letters, yet no wider than their strokes
        EXPECT_LE(d.outline.width, 3);
        EXPECT_LE(d.outline.color.r + d.outline.color.g + d.outline.color.b, 3 * 16);  // near black
    }
}

}  // namespace
