// The battle's own images: the sizes, strips and masks the game's code counts on,
// checked on the real files through the game's loader and renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/sdl/screenshot.h"
#include "tests/support/game_harness.h"

namespace {

using testing_support::gameSprites;

// A sprite's frames drawn at scale 1 by the game's own renderer and read back: black on white
// gives each pixel's opacity, untinted on black its colour over the dark sky.
class Strip {
public:
    explicit Strip(const rt::Sprite& s) : s_(s) {}
    int frameWidth() const { return s_.width; }
    int alpha(int frame, int x, int y) { return 255 - at(frame, Mode::Alpha, x, y).r; }
    rt::Color colour(int frame, int x, int y) { return at(frame, Mode::Colour, x, y); }

private:
    enum class Mode { None, Alpha, Colour };
    rt::Color at(int frame, Mode mode, int x, int y) {
        if (frame != frame_ || mode != mode_) {
            rt::Canvas& c = screen_.canvas();
            c.clear(mode == Mode::Alpha ? rt::kWhite : rt::kBlack);
            c.sprite(s_, frame, s_.originX, s_.originY, 1, 1, 0, mode == Mode::Alpha ? rt::kBlack : rt::kWhite, 1);
            frame_ = frame;
            mode_ = mode;
        }
        return screen_.pixel(x, y);
    }
    const rt::Sprite& s_;
    rt::sdl::OffscreenRenderer screen_{gameSprites(), {}};
    int frame_ = -1;
    Mode mode_ = Mode::None;
};

struct Expected {
    const char* name;
    int frames, width, height;
    rt::MaskKind mask;
};

const Expected kBattleArt[] = {
    {"spr_TriShield", 1, 72, 72, rt::MaskKind::Ellipse},
    {"spr_CirShield", 1, 72, 72, rt::MaskKind::Ellipse},
    {"spr_TriRepulser", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_CirRepulser", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_TriRepulserField", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_CirRepulserField", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_TriDCannonRing", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_CirDCannonRing", 1, 64, 64, rt::MaskKind::Ellipse},
    {"spr_TriBoostEffect", 1, 250, 250, rt::MaskKind::Ellipse},
    {"spr_CirBoostEffect", 1, 250, 250, rt::MaskKind::Ellipse},
    {"spr_TriShockwave", 1, 200, 200, rt::MaskKind::Ellipse},
    {"spr_CirShockwave", 1, 200, 200, rt::MaskKind::Ellipse},
    {"spr_ShieldFragment", 4, 24, 24, rt::MaskKind::Rectangle},
    {"spr_MSDebris", 4, 24, 24, rt::MaskKind::Rectangle},
    {"spr_MoveHighlight", 1, 88, 88, rt::MaskKind::Rectangle},
    {"spr_AttackHighlight", 1, 88, 88, rt::MaskKind::Rectangle},
    {"spr_DCannonPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_ShieldPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_BoostPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_ShrinkPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_GrowPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_ShockwavePU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_InvincibilityPU", 8, 44, 44, rt::MaskKind::Ellipse},
    {"spr_Asteroid1", 1, 64, 64, rt::MaskKind::Precise},
    {"spr_Asteroid2", 1, 64, 64, rt::MaskKind::Precise},
    {"spr_Asteroid3", 1, 64, 64, rt::MaskKind::Precise},
    {"spr_Asteroid4", 1, 64, 64, rt::MaskKind::Precise},
    {"spr_Asteroid5", 1, 64, 64, rt::MaskKind::Precise},
    {"spr_BackgroundMeteor", 1, 120, 200, rt::MaskKind::Rectangle},
};

TEST(BattleArt, EachImageHasItsSizeFramesMaskKindAndCentredOrigin) {
    for (const Expected& e : kBattleArt) {
        SCOPED_TRACE(e.name);
        const rt::Sprite& s = gameSprites().get(e.name);
        EXPECT_EQ(s.frames, e.frames);
        EXPECT_EQ(s.width, e.width);
        EXPECT_EQ(s.height, e.height);
        EXPECT_EQ(s.mask().kind, e.mask);
        EXPECT_DOUBLE_EQ(s.originX, e.width / 2.0);
        EXPECT_DOUBLE_EQ(s.originY, e.height / 2.0);
        EXPECT_FALSE(s.mask().empty());
    }
}

TEST(BattleArt, EveryFrameOfAStripHasSolidPixels) {
    for (const Expected& e : kBattleArt) {
        if (e.frames == 1) continue;
        SCOPED_TRACE(e.name);
        Strip strip(gameSprites().get(e.name));
        for (int f = 0; f < e.frames; ++f) {
            int solid = 0;
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x) solid += strip.alpha(f, x, y) >= 128;
            EXPECT_GT(solid, e.width * e.height / 10) << "frame " << f;
        }
    }
}

// The edge of these masks is where lasers stop, turn back or where a blast reaches, so it must be
// the drawn rim: a disc centred in the image, reaching to within two pixels of its sides.
TEST(BattleArt, RimsOfShieldsFieldsAndBlastsFillTheirImages) {
    for (const char* name : {"spr_TriShield", "spr_CirShield", "spr_TriRepulserField", "spr_CirRepulserField",
                             "spr_TriShockwave", "spr_CirShockwave"}) {
        SCOPED_TRACE(name);
        const rt::Sprite& s = gameSprites().get(name);
        EXPECT_LE(s.mask().left, 2);
        EXPECT_LE(s.mask().top, 2);
        EXPECT_GE(s.mask().right, s.width - 2);
        EXPECT_GE(s.mask().bottom, s.height - 2);
        EXPECT_TRUE(s.mask().contains(s.width / 2.0, s.height / 2.0));
        EXPECT_FALSE(s.mask().contains(3, 3));  // a disc, not the square
    }
}

// Shields and glows sit over the ship, which must show through their middle.
TEST(BattleArt, ShieldsAndGlowsAreClearInTheMiddleAndSolidAtTheRim) {
    struct Case {
        const char* name;
        int rimX;  // a point on the rim, on the horizontal through the centre
        int maxCentreAlpha;
    };
    for (const Case& c : {Case{"spr_TriShield", 2, 40}, Case{"spr_CirShield", 2, 40},
                          Case{"spr_TriBoostEffect", 40, 90}, Case{"spr_CirBoostEffect", 40, 90}}) {
        SCOPED_TRACE(c.name);
        const rt::Sprite& s = gameSprites().get(c.name);
        Strip strip(s);
        EXPECT_LE(strip.alpha(0, s.width / 2, s.height / 2), c.maxCentreAlpha);
        EXPECT_GE(strip.alpha(0, c.rimX, s.height / 2), 128);
        EXPECT_GE(strip.alpha(0, s.width - 1 - c.rimX, s.height / 2), 128);
    }
}

TEST(BattleArt, PickupCapsulesAreAboutFortyPixelsRoundAndAnimated) {
    for (const char* name : {"spr_DCannonPU", "spr_ShieldPU", "spr_BoostPU", "spr_ShrinkPU", "spr_GrowPU",
                             "spr_ShockwavePU", "spr_InvincibilityPU"}) {
        SCOPED_TRACE(name);
        const rt::Sprite& s = gameSprites().get(name);
        EXPECT_GE(s.mask().right - s.mask().left, 36);
        EXPECT_LE(s.mask().right - s.mask().left, 42);
        EXPECT_GE(s.mask().bottom - s.mask().top, 36);
        EXPECT_LE(s.mask().bottom - s.mask().top, 42);
        EXPECT_NEAR((s.mask().left + s.mask().right) / 2.0, 22, 1);
        EXPECT_NEAR((s.mask().top + s.mask().bottom) / 2.0, 22, 1);
        // Each frame differs from the next, the last from the first included.
        Strip strip(s);
        std::vector<std::vector<rt::Color>> frames(s.frames);
        for (int f = 0; f < s.frames; ++f)
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) frames[f].push_back(strip.colour(f, x, y));
        for (int f = 0; f < s.frames; ++f) {
            const int g = (f + 1) % s.frames;
            int changed = 0;
            for (std::size_t i = 0; i < frames[f].size(); ++i) {
                const rt::Color p = frames[f][i], q = frames[g][i];
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
            }
            EXPECT_GT(changed, 8) << "frames " << f << " and " << g;
        }
    }
}

// A meteor's outline is its collision shape: no faint pixel may lie more than a pixel outside the
// mask, and the rock fills its middle but not its corners.
TEST(BattleArt, MeteorsHaveNoFaintFringeOutsideTheirMask) {
    for (const char* name : {"spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4", "spr_Asteroid5"}) {
        SCOPED_TRACE(name);
        const rt::Sprite& s = gameSprites().get(name);
        Strip strip(s);
        auto nearMask = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (s.mask().contains(x + dx + 0.5, y + dy + 0.5)) return true;
            return false;
        };
        int fringe = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) fringe += strip.alpha(0, x, y) >= 8 && !nearMask(x, y);
        EXPECT_EQ(fringe, 0);
        EXPECT_TRUE(s.mask().contains(32, 32));
        for (auto [x, y] : {std::pair{1, 1}, {62, 1}, {1, 62}, {62, 62}}) EXPECT_FALSE(s.mask().contains(x, y));
        EXPECT_GE(s.mask().right - s.mask().left, 48);
        EXPECT_GE(s.mask().bottom - s.mask().top, 40);
    }
}

// Copies of the band stand 200 px apart: its last row must run on into its first about as smoothly
// as any row runs into the next.
TEST(BattleArt, MeteorBandJoinsItsNextCopyWithoutASeam) {
    const rt::Sprite& s = gameSprites().get("spr_BackgroundMeteor");
    Strip strip(s);
    auto rowStep = [&](int y0, int y1) {
        long sum = 0;
        for (int x = 0; x < s.width; ++x) sum += std::abs(strip.alpha(0, x, y0) - strip.alpha(0, x, y1));
        return double(sum) / s.width;
    };
    double inside = 0;
    for (int y = 0; y + 1 < s.height; ++y) inside += rowStep(y, y + 1);
    inside /= s.height - 1;
    EXPECT_GT(inside, 0.0);
    EXPECT_LE(rowStep(s.height - 1, 0), 3 * inside + 1);
    // The band fades out to both sides, so side by side copies never meet.
    for (int y = 0; y < s.height; ++y) {
        EXPECT_LT(strip.alpha(0, 0, y), 8) << "row " << y;
        EXPECT_LT(strip.alpha(0, s.width - 1, y), 8) << "row " << y;
    }
}

// Highlights frame a 64 px ship without covering it.
TEST(BattleArt, HighlightsLeaveTheMiddleOfTheShipClear) {
    for (const char* name : {"spr_MoveHighlight", "spr_AttackHighlight"}) {
        SCOPED_TRACE(name);
        const rt::Sprite& s = gameSprites().get(name);
        Strip strip(s);
        int covered = 0;
        for (int y = 16; y < 72; ++y)
            for (int x = 16; x < 72; ++x) covered += strip.alpha(0, x, y) > 0;
        EXPECT_EQ(covered, 0);
        EXPECT_GE(s.mask().right - s.mask().left, 76);
        EXPECT_GE(s.mask().bottom - s.mask().top, 76);
    }
}

}  // namespace
