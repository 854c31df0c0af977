// The collision shapes of the lasers and move markers, as their images draw them: the glow
// round a laser's core and the halo round a move marker stay out of the shape.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/game_harness.h"

namespace {

using testing_support::gameSprites;

TEST(BattleMarks, EachLasersBoxIsItsSolidCoreCentredOnItsBeam) {
    // lasers/*.svg: 6 px tiles; a single beam's core is 6 px across, the double cannon's two
    // cores 7 px apart span 13.
    const struct {
        const char* sprite;
        int height, box;
    } lasers[] = {{"spr_TriLazer", 14, 6},  {"spr_CirLazer", 14, 6},  {"spr_AILazer", 14, 6},  {"spr_RLazer", 14, 6},
                  {"spr_DTriLazer", 21, 13}, {"spr_DCirLazer", 21, 13}, {"spr_AIDLazer", 21, 13}, {"spr_DRLazer", 21, 13}};
    for (const auto& l : lasers) {
        const rt::Sprite& s = gameSprites().get(l.sprite);
        EXPECT_EQ(s.height, l.height) << l.sprite;
        EXPECT_EQ(s.mask().kind, rt::MaskKind::Rectangle) << l.sprite;
        EXPECT_EQ(s.mask().left, 0) << l.sprite;
        EXPECT_EQ(s.mask().right, 6) << l.sprite;
        EXPECT_EQ(s.mask().bottom - s.mask().top, l.box) << l.sprite;
        EXPECT_DOUBLE_EQ((s.mask().top + s.mask().bottom) / 2.0, s.originY) << l.sprite;
    }
}

TEST(BattleMarks, MoveMarkersAreSolidDiscsOfRadius31WithoutTheirHalo) {
    for (const char* name : {"spr_TriMoveTo", "spr_CirMoveTo"}) {
        const rt::Sprite& s = gameSprites().get(name);
        ASSERT_EQ(s.mask().kind, rt::MaskKind::Precise) << name;
        const double cx = s.originX, cy = s.originY;
        for (double r : {0.0, 10.0, 20.0, 29.5})  // no hole anywhere in the disc
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                EXPECT_TRUE(s.mask().contains(cx + r * std::cos(a), cy + r * std::sin(a))) << name << " r " << r;
            }
        for (int k = 0; k < 8; ++k) {  // the halo beyond the disc is not part of it
            const double a = k * M_PI / 4;
            EXPECT_FALSE(s.mask().contains(cx + 33 * std::cos(a), cy + 33 * std::sin(a))) << name;
        }
    }
}

}  // namespace
