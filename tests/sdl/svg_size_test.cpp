/*
 * Checks that svgOwnSize gives a size only when the root tag states both width and height as whole
 * pixels above zero, bare or with px.
 */
#include "runtime/sdl/svg_size.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgOwnSize, WholePixelsFromTheRootOnly) {
    using Size = std::optional<std::pair<int, int>>;
    // Attribute names must match in full: stroke-width="3" and data-height="9" are passed over,
    // leaving 7 by 5. One unusable side voids the pair, and a viewBox doesn't stand in for a
    // missing height.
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

}  // namespace
