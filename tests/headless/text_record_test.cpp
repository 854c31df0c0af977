// The trace's record of a text draw: the same for plain text as it always was, with one key more
// for outlined text, and the outline handed on to the canvas that draws the screenshot.
#include <gtest/gtest.h>

#include <optional>

#include "runtime/headless/draw_recorder.h"

namespace {

struct Next : rt::Canvas {
    int plain = 0;
    std::optional<rt::TextOutline> outline;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite&, int, double, double, double, double, double, rt::Color, double,
                rt::Blend) override {}
    void text(std::string_view, std::string_view, double, double, rt::Color, double, rt::HAlign) override { ++plain; }
    void text(std::string_view, std::string_view, double, double, rt::Color, double, rt::HAlign,
              const rt::TextOutline& o) override {
        outline = o;
    }
    void rect(double, double, double, double, rt::Color, double) override {}
};

constexpr const char* kPlain =
    R"({"op":"text","font":"fnt_TitleScreen","text":"Boost","x":450,"y":399,"color":"#0000FF","alpha":0.5,)"
    R"("halign":"left"})";

TEST(TextRecord, PlainTextIsRecordedAsAlways) {
    Next next;
    rt::headless::DrawRecorder r(&next);
    r.text("fnt_TitleScreen", "Boost", 450, 399, rt::rgb(0x0000FF), 0.5, rt::HAlign::Left);
    EXPECT_EQ(r.json(), kPlain);
    // An outline of no width is no outline.
    r.begin(&next);
    rt::Canvas& c = r;
    c.text("fnt_TitleScreen", "Boost", 450, 399, rt::rgb(0x0000FF), 0.5, rt::HAlign::Left,
           rt::TextOutline{0, rt::kBlack});
    EXPECT_EQ(r.json(), kPlain);
    EXPECT_EQ(next.plain, 2);
    EXPECT_FALSE(next.outline);
}

TEST(TextRecord, OutlinedTextAddsItsOutlineAndPassesItOn) {
    Next next;
    rt::headless::DrawRecorder r(&next);
    rt::Canvas& c = r;
    c.text("fnt_TitleScreen", "Boost", 450, 399, rt::rgb(0x0000FF), 0.5, rt::HAlign::Left,
           rt::TextOutline{2, rt::rgb(0x03040A)});
    c.text("font0", "7", 1, 2, rt::kWhite, 1, rt::HAlign::Center);
    EXPECT_EQ(r.json(), std::string(kPlain).substr(0, std::string(kPlain).size() - 1) +
                            R"(,"outline":{"width":2,"color":"#03040A"}},)"
                            R"({"op":"text","font":"font0","text":"7","x":1,"y":2,"color":"#FFFFFF","alpha":1,)"
                            R"("halign":"center"})");
    ASSERT_TRUE(next.outline);
    EXPECT_EQ(next.outline->width, 2);
    EXPECT_EQ(next.outline->color, rt::rgb(0x03040A));
    EXPECT_EQ(next.plain, 1);
}

}  // namespace
