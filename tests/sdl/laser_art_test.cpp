// The lasers as the real renderer shows them in flight: at the fired kinds' 70% opacity over the
// dark of space, each has a hot centre in its side's colour and a glow wider than its core.
#include <gtest/gtest.h>

#include "tests/sdl/screen_pixels.h"

namespace {

using namespace screen_pixels;

constexpr rt::Color kSpace{8, 26, 44};  // the backdrop's navy where the field is empty

struct Beam {
    const char* sprite;
    double alpha;  // as the lasers fly: 0.7 for the fired kinds, 1 for the reflected ones
    enum { Warm, Cool, Any } tone;
};

const Beam kBeams[] = {
    {"spr_TriLazer", 0.7, Beam::Warm}, {"spr_DTriLazer", 0.7, Beam::Warm}, {"spr_CirLazer", 0.7, Beam::Cool},
    {"spr_DCirLazer", 0.7, Beam::Cool}, {"spr_AILazer", 0.7, Beam::Cool}, {"spr_AIDLazer", 0.7, Beam::Cool},
    {"spr_RLazer", 1, Beam::Any},      {"spr_DRLazer", 1, Beam::Any},
};

// The brightest pixel of a laser 80 px long flying level or turned, over space. White at 70%
// over this navy would reach 0.49, the old dull beams 0.34 to 0.41.
TEST(LaserArt, EachLaserHasAHotCentreInItsSidesColourOverSpace) {
    for (const Beam& b : kBeams)
        for (double angle : {0.0, 23.0, -120.0}) {
            SCOPED_TRACE(std::string(b.sprite) + " at " + std::to_string(angle));
            const rt::Sprite& s = testing_support::gameSprites().get(b.sprite);
            const Image image = render([&](rt::Canvas& c) {
                c.clear(kSpace);
                c.sprite(s, 0, 640, 360, 80.0 / s.width, 1, angle, rt::kWhite, b.alpha);
            });
            rt::Color hot = kSpace;
            for (int y = 320; y < 400; ++y)
                for (int x = 600; x < 680; ++x)
                    if (luminance(at(image, x, y)) > luminance(hot)) hot = at(image, x, y);
            EXPECT_GE(luminance(hot), 0.43);
            if (b.tone == Beam::Warm) {
                EXPECT_GT(hot.r, hot.b + 8);
            } else if (b.tone == Beam::Cool) {
                EXPECT_GT(hot.b, hot.r + 8);
            }
        }
}

// Across the beam, as the tile is: four rows of glow on each side of every core, fading outward,
// all under half opacity, so they show without widening the beam's collision box.
TEST(LaserArt, EachCoreHasFourRowsOfGlowOnEitherSide) {
    for (const Beam& b : kBeams) {
        SCOPED_TRACE(b.sprite);
        const rt::Sprite& s = testing_support::gameSprites().get(b.sprite);
        const Image image = render([&](rt::Canvas& c) {
            c.clear(rt::kWhite);
            c.sprite(s, 0, 100 + s.originX, 100 + s.originY, 1, 1, 0, rt::kBlack, 1);
        });
        auto opacity = [&](int row) { return 255 - at(image, 103, 100 + row).r; };
        const int top = s.mask().top, bottom = s.mask().bottom;  // the solid core(s)
        ASSERT_EQ(top, 4);
        ASSERT_EQ(bottom, s.height - 4);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_GT(opacity(top - k), 10) << "row " << top - k;
            EXPECT_LT(opacity(top - k), 128) << "row " << top - k;
            EXPECT_GT(opacity(bottom - 1 + k), 10) << "row " << bottom - 1 + k;
            EXPECT_LT(opacity(bottom - 1 + k), 128) << "row " << bottom - 1 + k;
        }
        EXPECT_LT(opacity(top - 4), opacity(top - 1));  // fading outward
        EXPECT_LT(opacity(bottom + 3), opacity(bottom));
    }
}

}  // namespace
