// The rings and glows round a ship as the real renderer shows them at the size they first reach
// scale 1 at (the boost glow at its fixed 0.4): a solid stroke of 3 to 4 px with a bright edge, in
// the warm colours of player 1's side or the cool ones of the other.
#include <gtest/gtest.h>

#include <string>

#include "tests/sdl/screen_pixels.h"

namespace {

using namespace screen_pixels;

struct Ring {
    const char* sprite;
    double scale;
    bool warm;
};

const Ring kRings[] = {
    {"spr_TriDCannonRing", 1, true},   {"spr_CirDCannonRing", 1, false}, {"spr_TriRepulser", 1, true},
    {"spr_CirRepulser", 1, false},     {"spr_TriBoostEffect", 0.4, true}, {"spr_CirBoostEffect", 0.4, false},
};

TEST(CompanionArt, RingsAndGlowsShowASolidStrokeWithABrightEdgeInTheirSidesColours) {
    for (const Ring& r : kRings) {
        SCOPED_TRACE(r.sprite);
        const rt::Sprite& s = testing_support::gameSprites().get(r.sprite);
        // Opacity, black on white, and colour, untinted on black, along the radius to the left.
        const Image cover = render([&](rt::Canvas& c) {
            c.clear(rt::kWhite);
            c.sprite(s, 0, 640, 360, r.scale, r.scale, 0, rt::kBlack, 1);
        });
        const Image colour =
            render([&](rt::Canvas& c) { c.sprite(s, 0, 640, 360, r.scale, r.scale, 0, rt::kWhite, 1); });
        const int from = 640 - int(s.width * r.scale / 2) - 2;
        int run = 0, widest = 0, widestEnd = 0;
        double edge = 0;
        for (int x = from; x <= 640; ++x) {
            run = 255 - at(cover, x, 360).r >= 230 ? run + 1 : 0;
            if (run > widest) {
                widest = run;
                widestEnd = x;
            }
            edge = std::max(edge, luminance(at(colour, x, 360)));
        }
        EXPECT_GE(widest, 3);
        EXPECT_LE(widest, 5);
        EXPECT_GE(edge, 0.7);  // near white, well above the band's own colour
        // The band's colour: its most saturated pixel, red over blue or blue over red.
        int warmth = -255;
        for (int x = widestEnd - widest + 1; x <= widestEnd; ++x) {
            const rt::Color c = at(colour, x, 360);
            warmth = std::max(warmth, r.warm ? c.r - c.b : c.b - c.r);
        }
        EXPECT_GE(warmth, 120);
    }
}

}  // namespace
