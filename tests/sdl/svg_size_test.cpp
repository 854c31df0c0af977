/*
 * Tables of SVG texts check two readers of a picture's size that are handed only the markup.
 * svgOwnSize answers just for positive whole pixels written on the root tag, while svgDeclaredSize
 * also takes fractions and absolute units, falls back to the viewBox and passes a negative size
 * on. Where the text cannot settle the size, both give nullopt, and text that is no SVG counts as
 * such a case.
 */
#include "runtime/sdl/svg_size.h"

#include <gtest/gtest.h>

namespace {

// Names that merely end in width or height must not match: stroke-width 3, width 7px, data-height
// 9 and height 5px give 7 by 5. One unusable side loses the whole size, so 64.5px by 32px is
// nullopt although its height is fine.
TEST(SvgOwnSize, WholePixelsFromTheRootOnly) {
    using Size = std::optional<std::pair<int, int>>;
    const struct {
        const char* svg;
        Size size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32px" viewBox="0 0 64 32">)", Size{{64, 32}}},
        {R"(<?xml version="1.0"?><svg width="1" height="1300">)", Size{{1, 1300}}},
        {"<svg\nwidth = '12px'\theight='8'>", Size{{12, 8}}},
        {R"(<svg stroke-width="3" width="7px" data-height="9" height="5px">)", Size{{7, 5}}},
        {R"(<svg width="64.5px" height="32px">)", std::nullopt},
        {R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="0px" height="32px">)", std::nullopt},
        {R"(<svg width="-4" height="32px">)", std::nullopt},
        {R"(<svg width="64px" viewBox="0 0 64 32">)", std::nullopt},
        {R"(<svg width="64px" height="32px")", std::nullopt},  // the tag never ends
        {"no picture at all", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::sdl::svgOwnSize(c.svg), c.size) << c.svg;
}

// Absolute units convert at 96 pixels an inch: 25.4mm and 72pt are both one inch, so 96. The sides
// fall back separately: width 12 with a viewBox of 30 by 20 gives 12 by 20.
TEST(SvgDeclaredSize, TheRasterisersOwnSizeOrNothingWhenOnlyDrawingTellsIt) {
    using Size = std::optional<std::pair<double, double>>;
    const struct {
        const char* svg;
        Size size;
    } cases[] = {
        {R"(<svg width="64px" height="32px" viewBox="0 0 8 4">)", Size{{64, 32}}},
        {R"(<svg width="40000" height="40000">)", Size{{40000, 40000}}},
        {R"(<svg width="64.5px" height="+2e1">)", Size{{64.5, 20}}},
        {R"(<svg width="1in" height="2.54cm">)", Size{{96, 96}}},
        {R"(<svg width="25.4mm" height="72pt">)", Size{{96, 96}}},
        {R"(<svg width="6pc" height="0.5in">)", Size{{96, 48}}},
        // Missing, 0 or relative: the viewBox's side, as the rasteriser takes it.
        {R"(<svg viewBox="0 0 30 20">)", Size{{30, 20}}},
        {R"(<svg width="50%" height="2em" viewBox="-5,-5, 300,200">)", Size{{300, 200}}},
        {R"(<svg width="0" height="3ex" viewBox="0 0 5000 7">)", Size{{5000, 7}}},
        {R"(<svg width="12" viewBox="0 0 30 20">)", Size{{12, 20}}},
        {R"(<svg width="-4" height="32px">)", Size{{-4, 32}}},  // the rasteriser refuses it
        // What only drawing tells: the picture's own extent, or units read some other way.
        {R"(<svg>)", std::nullopt},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="64px">)", std::nullopt},
        {R"(<svg width="64 px" height="32px">)", std::nullopt},
        {R"(<svg width=" 64" height="32px">)", std::nullopt},
        {R"(<svg width="64q" height="32px">)", std::nullopt},
        {R"(<svg width="1e999" height="32px">)", std::nullopt},
        {R"(<svg width="50%" height="32px" viewBox="0 0 30">)", std::nullopt},
        {"no picture at all", std::nullopt},
    };
    // Pairs of doubles compare exactly, so a conversion has to land on 96 itself, not near it.
    for (const auto& c : cases) EXPECT_EQ(rt::sdl::svgDeclaredSize(c.svg), c.size) << c.svg;
}

}  // namespace
