/*
 * Checks which texture level is chosen for a drawing scale, at the edges between levels and beyond
 * both ends.
 */
#include "runtime/sdl/texture_level.h"

#include <gtest/gtest.h>

namespace {

// Level k serves the scales above 0.625 * 2^k up to 1.25 * 2^k.
TEST(TextureLevel, EachLevelServesFiveEighthsToFiveQuartersOfItsScale) {
    // Levels stop at 2 and -5: by the formula 8 would need level 3 and 0.01 level -6. Zero and
    // negative scales give 0.
    const struct {
        double scale;
        int level;
    } cases[] = {{1, 0},     {1.25, 0},  {1.26, 1}, {0.63, 0},  {0.625, -1}, {2, 1},     {2.5, 1},
                 {2.6, 2},   {8, 2},     {100, 2},  {0.3, -2},  {0.2, -2},   {0.15, -3}, {0.01, -5},
                 {1e-9, -5}, {0, 0},     {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(rt::sdl::textureLevel(c.scale), c.level) << c.scale;
}

}  // namespace
