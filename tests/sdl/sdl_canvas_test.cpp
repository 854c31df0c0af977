#include "runtime/sdl/sdl_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "runtime/sdl/font_table.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/sdl/sprite_loader.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using rt::Color;
using sdl_test::svg;
using sdl_test::TempDir;

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kGrey{100, 100, 100};

std::string describe(Color c) { return rt::toHex(c); }

bool near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Test sprites drawn through the real loader and renderer:
//  spr_Flag: two 40x20 frames, origin at the left middle (0,10); frame 0 is red on its left
//            half and blue on its right half, frame 1 is white.
//  spr_Dot:  a white disc of radius 9 in a 20x20 frame, origin at its centre.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.write("sprites/flag.svg", svg(80, 20, R"(<rect x="0" width="20" height="20" fill="#ff0000"/>)"
                                                   R"(<rect x="20" width="20" height="20" fill="#0000ff"/>)"
                                                   R"(<rect x="40" width="40" height="20" fill="#ffffff"/>)"));
        dir_.write("sprites/dot.svg", svg(20, 20, R"(<circle cx="10" cy="10" r="9" fill="#ffffff"/>)"));
        dir_.write("sprites/band.svg", svg(6, 14, R"(<rect width="6" height="14" fill="#000000"/>)"
                                                  R"(<rect y="6" width="6" height="2" fill="#ffffff"/>)"));
        dir_.write("sprites/manifest.txt", "spr_Flag flag.svg 2 0,10 rectangle\nspr_Dot dot.svg 1 center precise\n"
                                           "spr_Band band.svg 1 center rectangle\n");
        dir_.write("fonts.txt", "fnt_Test | Play | 32 | Regular | fonts-play\n");
        sprites_ = rt::sdl::loadSprites(dir_.path());
        screen_.emplace(sprites_, rt::sdl::loadFontTable(dir_.path()));
    }
    rt::Canvas& canvas() { return screen_->canvas(); }
    Color at(int x, int y) { return screen_->pixel(x, y); }
    const rt::Sprite& flag() const { return sprites_.get("spr_Flag"); }
    const rt::Sprite& dot() const { return sprites_.get("spr_Dot"); }

    // The extent of the pixels brighter than half in a box of the image.
    struct Extent {
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
        bool empty() const { return right < 0; }
    };
    Extent lit(int x1, int y1, int x2, int y2) {
        Extent e;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const Color c = at(x, y);
                if (std::max({c.r, c.g, c.b}) < 128) continue;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
        return e;
    }
    // Rows [top, bottom] holding lit pixels, grouped into bands.
    std::vector<std::pair<int, int>> litBands(int x1, int y1, int x2, int y2) {
        std::vector<std::pair<int, int>> bands;
        for (int y = y1; y < y2; ++y) {
            if (lit(x1, y, x2, y + 1).empty()) continue;
            if (!bands.empty() && bands.back().second == y - 1) bands.back().second = y;
            else bands.push_back({y, y});
        }
        return bands;
    }

    TempDir dir_;
    rt::SpriteSet sprites_;
    std::optional<rt::sdl::OffscreenRenderer> screen_;
};

struct Probe {
    int x, y;
    Color expect;
};

struct SpriteCase {
    const char* what;
    int image;
    double xscale, yscale, angle;
    Color tint;
    double alpha;
    rt::Blend blend;
    Color background;
    std::vector<Probe> probes;
};

// Every case draws spr_Flag with its origin at (100, 100).
TEST_F(CanvasTest, SpritesLandWhereTheirTransformSays) {
    const rt::Blend normal = rt::Blend::Normal;
    const SpriteCase cases[] = {
        {"at its origin", 0, 1, 1, 0, rt::kWhite, 1, normal, rt::kBlack,
         {{105, 100, kRed}, {135, 100, kBlue}, {105, 92, kRed}, {95, 100, rt::kBlack}, {145, 100, rt::kBlack},
          {105, 113, rt::kBlack}, {105, 87, rt::kBlack}}},
        {"stretched", 0, 2, 0.5, 0, rt::kWhite, 1, normal, rt::kBlack,
         {{130, 100, kRed}, {170, 100, kBlue}, {185, 100, rt::kBlack}, {130, 108, rt::kBlack}}},
        {"mirrored", 0, -1, 1, 0, rt::kWhite, 1, normal, rt::kBlack,
         {{95, 100, kRed}, {65, 100, kBlue}, {105, 100, rt::kBlack}, {55, 100, rt::kBlack}}},
        {"turned a quarter counterclockwise", 0, 1, 1, 90, rt::kWhite, 1, normal, rt::kBlack,
         {{100, 95, kRed}, {100, 65, kBlue}, {100, 105, rt::kBlack}, {115, 95, rt::kBlack}, {85, 95, rt::kBlack}}},
        {"mirrored, then turned about the origin", 0, -1, 1, 90, rt::kWhite, 1, normal, rt::kBlack,
         {{100, 105, kRed}, {100, 135, kBlue}, {100, 95, rt::kBlack}}},
        {"turned 45 degrees", 0, 1, 1, 45, rt::kWhite, 1, normal, rt::kBlack,
         {{107, 93, kRed}, {121, 79, kBlue}, {121, 100, rt::kBlack}}},
        {"frame taken modulo the count, tinted", 3, 1, 1, 0, kGreen, 1, normal, rt::kBlack,
         {{110, 100, kGreen}, {130, 100, kGreen}}},
        {"negative frame counts back", -1, 1, 1, 0, rt::kWhite, 1, normal, rt::kBlack, {{110, 100, rt::kWhite}}},
        {"half transparent", 0, 1, 1, 0, rt::kWhite, 0.5, normal, rt::kBlack, {{105, 100, Color{128, 0, 0}}}},
        {"alpha above one is opaque", 0, 1, 1, 0, rt::kWhite, 3, normal, kGrey, {{105, 100, kRed}}},
        {"alpha below zero draws nothing", 0, 1, 1, 0, rt::kWhite, -1, normal, kGrey, {{105, 100, kGrey}}},
        {"tint over grey, normal", 1, 1, 1, 0, Color{0, 100, 0}, 1, normal, kGrey, {{110, 100, Color{0, 100, 0}}}},
        {"tint over grey, additive", 1, 1, 1, 0, Color{0, 100, 0}, 1, rt::Blend::Add, kGrey,
         {{110, 100, Color{100, 200, 100}}}},
        {"additive at half alpha", 1, 1, 1, 0, Color{0, 100, 0}, 0.5, rt::Blend::Add, kGrey,
         {{110, 100, Color{100, 150, 100}}}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        canvas().clear(c.background);
        canvas().sprite(flag(), c.image, 100, 100, c.xscale, c.yscale, c.angle, c.tint, c.alpha, c.blend);
        for (const Probe& p : c.probes) {
            const Color got = at(p.x, p.y);
            EXPECT_TRUE(near(got, p.expect)) << "at " << p.x << "," << p.y << ": " << describe(got)
                                             << " instead of " << describe(p.expect);
        }
    }
}

TEST_F(CanvasTest, TheViewLetterboxesTheFieldAndKeepsDrawingInIt) {
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.setView(0.5, 320, 180);  // the field covers (320,180) to (960,540)
    c.clear(Color{200, 0, 0});
    for (auto [x, y] : {std::pair{100, 100}, {319, 300}, {961, 300}, {640, 179}, {640, 541}, {1270, 710}})
        EXPECT_EQ(at(x, y), rt::kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{321, 181}, {959, 539}, {640, 360}}) EXPECT_EQ(at(x, y), (Color{200, 0, 0})) << x << "," << y;
    // Half off the field's left edge: the part over the bar is cut away.
    c.sprite(flag(), 1, -20, 20, 1, 1, 0, rt::kWhite, 1);
    EXPECT_TRUE(near(at(325, 190), rt::kWhite)) << describe(at(325, 190));
    EXPECT_EQ(at(315, 190), rt::kBlack);
    c.rect(1200, 600, 1400, 800, kBlue, 1);
    EXPECT_TRUE(near(at(950, 530), kBlue));
    EXPECT_EQ(at(965, 545), rt::kBlack);
}

// How many pixels of a row, going out from a disc's centre, are neither in nor out.
int blurredEdge(rt::sdl::OffscreenRenderer& screen, int y, int from, int to) {
    int soft = 0;
    for (int x = from; x < to; ++x) {
        const int v = screen.pixel(x, y).r;
        if (v > 30 && v < 225) ++soft;
    }
    return soft;
}

TEST_F(CanvasTest, SpritesAreRasterisedAtTheViewScale) {
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.setView(4, 0, 0);
    c.clear(rt::kBlack);
    c.sprite(dot(), 0, 50, 50, 1, 1, 0, rt::kWhite, 1);  // a disc of radius 36 around (200,200)
    EXPECT_EQ(at(200, 200), rt::kWhite);
    EXPECT_EQ(at(233, 200), rt::kWhite);
    EXPECT_EQ(at(239, 200), rt::kBlack);
    // Drawn from a texture made at the view's scale, its rim is sharp; blown up from the
    // one made at scale 1, it would be a blur four pixels wide.
    EXPECT_LE(blurredEdge(*screen_, 200, 220, 250), 2);

    c.setView(1, 0, 0);  // and back again
    c.clear(rt::kBlack);
    c.sprite(dot(), 0, 50, 50, 1, 1, 0, rt::kWhite, 1);
    EXPECT_EQ(at(50, 50), rt::kWhite);
    EXPECT_EQ(at(62, 50), rt::kBlack);
}

TEST_F(CanvasTest, SpritesAreRasterisedNearTheScaleTheyAreDrawnAt) {
    // spr_Dot drawn eight times as large is made from a texture of its own size: its rim is
    // as sharp as at scale 1, where blowing up the small texture would blur it over 8 px.
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.clear(rt::kBlack);
    c.sprite(dot(), 0, 300, 300, 8, 8, 0, rt::kWhite, 1);  // a disc of radius 72
    EXPECT_EQ(at(300, 300), rt::kWhite);
    EXPECT_EQ(at(300 + 68, 300), rt::kWhite);
    EXPECT_EQ(at(300 + 76, 300), rt::kBlack);
    EXPECT_LE(blurredEdge(*screen_, 300, 360, 390), 2);
}

TEST_F(CanvasTest, StretchedSpritesKeepTheirDetailAcrossTheStretch) {
    // spr_Band: a 6x14 tile, a 2 px white band in rows 6 and 7 on black, stretched twelve
    // times along x as a laser is. Its rows stay sharp: made at the drawn size across and its
    // own size down, not shrunk from a texture twelve times as large both ways.
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.clear(kGrey);
    c.sprite(sprites_.get("spr_Band"), 0, 400, 200, 12, 1, 0, rt::kWhite, 1);  // rows 193 to 206
    for (int x : {366, 400, 433}) {
        EXPECT_EQ(at(x, 199), rt::kWhite) << x;
        EXPECT_EQ(at(x, 200), rt::kWhite) << x;
        EXPECT_EQ(at(x, 197), rt::kBlack) << x;
        EXPECT_EQ(at(x, 202), rt::kBlack) << x;
    }
    EXPECT_EQ(at(362, 200), kGrey);  // 72 px long: x 364 to 435
    EXPECT_EQ(at(437, 200), kGrey);
}

TEST_F(CanvasTest, TextIsAlignedAroundItsPoint) {
    const struct {
        rt::HAlign align;
        int x;
    } cases[] = {{rt::HAlign::Left, 200}, {rt::HAlign::Center, 640}, {rt::HAlign::Right, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.align));
        canvas().clear(rt::kBlack);
        canvas().text("fnt_Test", "HHHH", c.x, 100, rt::kWhite, 1, c.align);
        const Extent e = lit(0, 90, 1280, 160);
        ASSERT_FALSE(e.empty());
        EXPECT_GT(e.right - e.left, 50);  // four capitals at 32 px
        EXPECT_GE(e.top, 100);            // the top of the line is at y
        EXPECT_LT(e.top, 116);
        // Capitals stand a side bearing or two inside their box.
        const double edge = c.align == rt::HAlign::Left    ? e.left
                            : c.align == rt::HAlign::Right ? e.right
                                                           : (e.left + e.right) / 2.0;
        const double expected = c.align == rt::HAlign::Left ? c.x + 2 : c.align == rt::HAlign::Right ? c.x - 2 : c.x;
        EXPECT_NEAR(edge, expected, c.align == rt::HAlign::Center ? 2 : 3);
    }
}

TEST_F(CanvasTest, TextBreaksLinesAndEachLineIsAligned) {
    canvas().clear(rt::kBlack);
    canvas().text("fnt_Test", "H\nHHHHHH\n\nH", 640, 100, rt::kWhite, 1, rt::HAlign::Center);
    const auto bands = litBands(0, 90, 1280, 400);
    ASSERT_EQ(bands.size(), 3u);
    const int skip = bands[1].first - bands[0].first;
    EXPECT_GE(skip, 32);  // the font's line skip is at least its size
    EXPECT_LT(skip, 56);
    EXPECT_NEAR(bands[2].first - bands[1].first, 2 * skip, 1);  // the empty line keeps its place
    for (const auto& band : bands) {
        const Extent e = lit(0, band.first, 1280, band.second + 1);
        EXPECT_NEAR((e.left + e.right) / 2.0, 640, 2);
    }
}

TEST_F(CanvasTest, TextTakesColourAlphaAndTheViewScale) {
    canvas().clear(rt::kBlack);
    canvas().text("fnt_Test", "HHHH", 640, 100, kRed, 0.5, rt::HAlign::Center);
    int brightest = 0, green = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 600; x < 680; ++x) {
            brightest = std::max<int>(brightest, at(x, y).r);
            green = std::max<int>(green, at(x, y).g);
        }
    EXPECT_NEAR(brightest, 128, 8);
    EXPECT_EQ(green, 0);

    canvas().clear(rt::kBlack);
    canvas().text("fnt_Test", "H", 100, 100, rt::kWhite, 1, rt::HAlign::Left);
    const Extent small = lit(90, 90, 200, 200);
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.setView(2, 0, 0);
    c.clear(rt::kBlack);
    c.text("fnt_Test", "H", 100, 100, rt::kWhite, 1, rt::HAlign::Left);  // at (200,200) on the image
    const Extent big = lit(190, 190, 400, 400);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(big.empty());
    EXPECT_NEAR(big.bottom - big.top + 1, 2 * (small.bottom - small.top + 1), 2);
    EXPECT_NEAR(big.left, 2 * small.left, 3);
}

TEST_F(CanvasTest, UnknownFontsAreNamed) {
    EXPECT_EQ(sdl_test::errorOf([&] { canvas().text("fnt_Nope", "hi", 0, 0, rt::kWhite, 1, rt::HAlign::Left); }),
              "unknown font 'fnt_Nope'");
}

TEST_F(CanvasTest, TextCacheStaysBounded) {
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    for (int i = 0; i < 3 * int(rt::sdl::SdlCanvas::kTextCacheSize); ++i)
        c.text("fnt_Test", std::to_string(i), 10, 10, rt::kWhite, 1, rt::HAlign::Left);
    EXPECT_EQ(c.cachedTexts(), rt::sdl::SdlCanvas::kTextCacheSize);
    // A line drawn again is served from the cache, not rendered anew.
    c.text("fnt_Test", "0", 10, 10, rt::kWhite, 1, rt::HAlign::Left);
    c.text("fnt_Test", "0", 10, 10, rt::kWhite, 1, rt::HAlign::Left);
    EXPECT_EQ(c.cachedTexts(), rt::sdl::SdlCanvas::kTextCacheSize);
}

TEST_F(CanvasTest, EverythingIsMadeAgainAfterTheRendererLosesItsTextures) {
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.preload();
    c.text("fnt_Test", "HHHH", 640, 100, rt::kWhite, 1, rt::HAlign::Center);
    c.forgetTextures();
    EXPECT_EQ(c.cachedTexts(), 0u);
    c.clear(rt::kBlack);
    c.sprite(flag(), 0, 100, 100, 1, 1, 0, rt::kWhite, 1);
    c.text("fnt_Test", "HHHH", 640, 100, rt::kWhite, 1, rt::HAlign::Center);
    EXPECT_TRUE(near(at(105, 100), kRed));
    EXPECT_FALSE(lit(600, 100, 680, 140).empty());
}

// With textures made on the thread, a sprite drawn under a tenth of its opacity of which
// nothing is made yet is left out until the thread has made it; one drawn brighter is made at
// once. spr_Slow, first in line and large, keeps the thread busy while the test draws.
TEST_F(CanvasTest, AFaintSpriteIsLeftOutUntilTheThreadHasMadeIt) {
    dir_.write("sprites/slow.svg", svg(3000, 3000,
                                       R"(<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>)"
                                       R"(<stop offset="1" stop-color="#00f"/></radialGradient></defs>)"
                                       R"svg(<circle cx="1500" cy="1500" r="1490" fill="url(#g)"/>)svg"));
    dir_.write("sprites/manifest.txt", "spr_Slow slow.svg 1 0,0 rectangle\nspr_Flag flag.svg 2 0,10 rectangle\n"
                                       "spr_Dot dot.svg 1 center precise\n");
    screen_.reset();
    sprites_ = rt::sdl::loadSprites(dir_.path());
    screen_.emplace(sprites_, rt::sdl::loadFontTable(dir_.path()));
    rt::sdl::SdlCanvas& c = screen_->sdlCanvas();
    c.preload();
    c.clear(rt::kBlack);
    c.sprite(flag(), 0, 100, 100, 1, 1, 0, rt::kWhite, 0.09);
    EXPECT_EQ(describe(at(105, 100)), describe(rt::kBlack));
    c.sprite(dot(), 0, 300, 100, 1, 1, 0, rt::kWhite, 0.11);
    EXPECT_TRUE(near(at(300, 100), {28, 28, 28}, 3)) << describe(at(300, 100));

    c.finishBackgroundWork();
    c.sprite(flag(), 0, 100, 100, 1, 1, 0, rt::kWhite, 0.09);
    EXPECT_TRUE(near(at(105, 100), {23, 0, 0}, 3)) << describe(at(105, 100));
}

TEST_F(CanvasTest, ScreenshotsAreWrittenOrNamedWhenTheyCannotBe) {
    canvas().clear(kBlue);
    const std::string png = dir_.at("shot.png");
    screen_->save(png);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const std::string bad = dir_.at("no/such/folder/shot.png");
    const std::string message = sdl_test::errorOf([&] { screen_->save(bad); });
    EXPECT_EQ(message.rfind("cannot write screenshot " + bad, 0), 0u) << message;
}

}  // namespace
