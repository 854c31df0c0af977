// The power-up captions as the real renderer shows them, over black space and over the moon: the
// letters keep their colour, and a ring round them shows in the halo's colour, standing 3:1 or
// more against the letters; round the dark blue and purple ones that ring is the lighter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/caption.h"
#include "tests/sdl/screen_pixels.h"
#include "tests/support/captions.h"
#include "tests/support/match.h"

namespace {

using namespace screen_pixels;

// Each channel is compared on its own and the limit is inclusive: with tolerance 2, (10, 10, 10)
// is near (12, 8, 10) but not (13, 10, 10).
bool near(rt::Color a, rt::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Passes every draw on to the screen and keeps the outline of the last outlined text.
struct Tap : rt::Canvas {
    // Held by reference, so the wrapped canvas must outlive the Tap.
    rt::Canvas& next;
    // Stays empty until an outlined text is drawn, which is how the test notices a caption without
    // a halo.
    std::optional<rt::TextOutline> outline;
    explicit Tap(rt::Canvas& n) : next(n) {}
    void clear(rt::Color c) override { next.clear(c); }
    void sprite(const rt::Sprite& s, int i, double x, double y, double xs, double ys, double a, rt::Color c, double al,
                rt::Blend b) override {
        next.sprite(s, i, x, y, xs, ys, a, c, al, b);
    }
    // Leaves outline untouched: text drawn through this overload has none.
    void text(std::string_view f, std::string_view t, double x, double y, rt::Color c, double a,
              rt::HAlign h) override {
        next.text(f, t, x, y, c, a, h);
    }
    void text(std::string_view f, std::string_view t, double x, double y, rt::Color c, double a, rt::HAlign h,
              const rt::TextOutline& o) override {
        outline = o;
        next.text(f, t, x, y, c, a, h, o);
    }
    void rect(double x1, double y1, double x2, double y2, rt::Color c, double a) override {
        next.rect(x1, y1, x2, y2, c, a);
    }
};

bool scenery(const rt::Instance& i) {
    return i.kindName() == "obj_Background" || i.kindName() == "obj_Planet" || i.kindName() == "obj_Moon";
}

// Each caption is judged from three renders of one scene: the ground alone, the ground with plain
// letters, and the ground with the real caption. The first two differ exactly where the letters
// are, and that mask tells which pixels of the third belong to the letters and which to the ring
// round them.
TEST(CaptionHaloPixels, OverSpaceAndTheMoonTheLettersKeepTheirColourInARingOfTheHalosColour) {
    testing_support::GameHarness h;
    testing_support::buildNow(h, 13);  // the moon covers the middle of the field
    const rt::Instance* moon = h.first("obj_Moon");
    for (bool overMoon : {false, true})
        for (const auto& c : testing_support::kCaptionRules) {
            SCOPED_TRACE(std::string(c.text) + (overMoon ? " over the moon" : " over space"));
            auto ground = [&](rt::Canvas& canvas) {
                if (overMoon) drawWorld(h.world(), canvas, scenery);
            };
            const double x = overMoon ? moon->x : 640, y = overMoon ? moon->y : 340;
            zeppik::Caption& caption = h.world().create<zeppik::Caption>(x, y, c.kind);
            const rt::Color fill = rt::rgb(c.color);
            const Image base = render(ground);
            const Image plain = render([&](rt::Canvas& canvas) {
                ground(canvas);
                // Has to land on the same pixels as the caption's own letters, hence the shift by
                // c.offset with left alignment. If the two drifted apart, the mask would no longer
                // fit the haloed image and the counts below would fail.
                canvas.text("fnt_TitleScreen", c.text, x - c.offset, y, fill, 1, rt::HAlign::Left);
            });
            Tap tap(screen().canvas());
            // The ground goes straight to the canvas and only the caption passes through the tap,
            // so the recorded outline can only be the caption's.
            const Image haloed = render([&](rt::Canvas& canvas) {
                ground(canvas);
                caption.onDraw(tap);
            });
            caption.destroy();
            ASSERT_TRUE(tap.outline) << "drawn with no halo";
            const rt::Color halo = tap.outline->color;
            // A change of more than 2 in one channel marks a pixel as letter, so the faint
            // antialiased edges count as letter and not as ring.
            std::vector<bool> glyph(plain.size());
            for (std::size_t i = 0; i < plain.size(); ++i) glyph[i] = !near(plain[i], base[i], 2);
            int solid = 0, kept = 0, ring = 0, inHalo = 0;
            std::vector<double> ringLight;
            // The outermost pixels are skipped so that the neighbours at i - 1, i + 1, i - 1280
            // and i + 1280 stay inside the image and on the right row.
            for (int py = 1; py < 719; ++py)
                for (int px = 1; px < 1279; ++px) {
                    const std::size_t i = std::size_t(py) * 1280 + std::size_t(px);
                    // Only pixels the plain text fills almost completely are asked to keep their
                    // colour; blended edges may change under the halo.
                    if (near(plain[i], fill, 4)) {
                        ++solid;
                        kept += near(haloed[i], fill, 10);
                    }
                    // A ring pixel is no letter itself but touches one above, below, left or
                    // right; touching only at a corner is not enough.
                    if (glyph[i] || !(glyph[i - 1] || glyph[i + 1] || glyph[i - 1280] || glyph[i + 1280])) continue;
                    ++ring;  // just outside the letters
                    inHalo += near(haloed[i], halo, 24);
                    ringLight.push_back(luminance(haloed[i]));
                }
            // Without a minimum, the share checked next would pass on an empty count, as 0 >= 0.
            ASSERT_GT(solid, 150);
            EXPECT_GE(kept, solid * 95 / 100) << kept << " of " << solid;
            ASSERT_GT(ring, 150);
            // Integer division rounds the limit down: of 155 ring pixels, 139 must be near the
            // halo's colour.
            EXPECT_GE(inHalo, ring * 9 / 10) << inHalo << " of " << ring << " in " << rt::toHex(halo);
            const double ringMedian = quantile(ringLight, 0.5), letters = luminance(fill);
            EXPECT_GE(contrast(ringMedian, letters), 3) << "ring " << ringMedian << ", letters " << letters;
            // Dark letters also need the ring to be the lighter of the two; for letters of 0.1 or
            // more, only the contrast counts.
            if (letters < 0.1) {
                EXPECT_GT(ringMedian, letters);
            }
        }
}

}  // namespace
