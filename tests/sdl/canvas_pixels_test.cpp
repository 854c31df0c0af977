// The canvas draws every frame pixel for pixel as the renderer draws each sprite when asked to
// stretch, turn and mirror it itself: whether it takes a sprite stretched once and kept, copies
// an unturned one plainly or turns the part of a large one that shows by hand, what lands on
// the screen is the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/laser.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/render_call.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/sdl_handles.h"
#include "tests/support/match.h"

namespace {

using rt::sdl::RenderCall;
using testing_support::GameHarness;

// A software renderer drawing into a 1280x720 image, as the screenshots and a software window do.
struct Screen {
    rt::sdl::SurfacePtr image;
    rt::sdl::RendererPtr renderer;
    std::unique_ptr<rt::sdl::SdlCanvas> canvas;

    Screen() {
        image.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(image.get()));
        canvas = std::make_unique<rt::sdl::SdlCanvas>(renderer.get(), testing_support::gameSprites(),
                                                      rt::sdl::loadFontTable(ZEPPIK_ASSETS_DIR));
    }
    ~Screen() { canvas.reset(); }
    std::vector<unsigned char> pixels() {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const unsigned char*>(image->pixels);
        return {p, p + std::size_t(image->pitch) * 720};
    }
};

// Draws frames of a game on the canvas, then the same frame again from the canvas's log with
// every sprite handed to SDL_RenderCopyExF of its own texture, stretched and turned by the
// renderer, and compares.
class CanvasPixels : public ::testing::Test {
protected:
    // The number of bytes in which the frame drawn by the canvas differs from the renderer's own.
    std::size_t drawFrame(rt::World& world) {
        std::vector<RenderCall> calls;
        screen_.canvas->logCalls(&calls);
        world.runFrame({}, screen_.canvas.get());
        world.endFrame();
        screen_.canvas->logCalls(nullptr);
        const std::vector<unsigned char> ours = screen_.pixels();
        for (const RenderCall& c : calls) rt::sdl::perform(screen_.renderer.get(), c);
        const std::vector<unsigned char> theirs = screen_.pixels();
        std::size_t n = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) n += ours[i] != theirs[i];
        return n;
    }

    // Draws `frames` frames, each compared; the canvas must have drawn at least `copies` sprites
    // from stretched copies by then.
    void expectSamePixels(rt::World& world, int frames, std::size_t copies = 1) {
        for (int f = 1; f <= frames; ++f) EXPECT_EQ(drawFrame(world), 0u) << "frame " << f << " of the scene";
        EXPECT_GE(screen_.canvas->scaledCopies(), copies);
    }

    Screen screen_;
};

TEST_F(CanvasPixels, TitleScreenAtRest) {
    GameHarness h(3);
    h.runTo(1550);  // the planet has risen and the menu has faded in
    expectSamePixels(h.world(), 3);
}

// A window made smaller: the field letterboxed at another scale, every sprite made anew for it.
TEST_F(CanvasPixels, TitleScreenAfterTheViewChanges) {
    GameHarness h(3);
    h.runTo(1550);
    expectSamePixels(h.world(), 2);
    screen_.canvas->setView(0.61, 30, 80);
    expectSamePixels(h.world(), 3);
}

TEST_F(CanvasPixels, TitleScreenWhilePlanetRises) {
    GameHarness h(4);
    h.runTo(600);
    expectSamePixels(h.world(), 3);
}

TEST_F(CanvasPixels, LevelsAsTheyStart) {
    for (int level : {1, 12, 18, 20}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness h(5);
        testing_support::startBattle(h, {.level = level, .twoPlayer = 1});
        expectSamePixels(h.world(), 3);
    }
}

// Lasers of every kind in flight, turned every way, and the fleets firing and moving.
TEST_F(CanvasPixels, RealTimeBattleWithLasers) {
    GameHarness h(7);
    h.g().GameType = 2;
    testing_support::startBattle(h, {.level = 3, .skirmish = 1});
    rt::World& w = h.world();
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n < 3; ++n)
            w.create<zeppik::Laser>(200 + 110 * k, 150 + 180 * n, zeppik::LaserKind(k)).setMotion(45 * k + 15 * n, 6);
    h.run(30);
    expectSamePixels(w, 4);
}

// One sprite drawn over the backdrop the same way three frames running.
struct SpriteCase {
    const char* name;
    const char* sprite;
    int image;
    double x, y, xscale, yscale, angle;
    rt::Color color;
    double alpha;
    rt::Blend blend;
};

class OneSprite final : public rt::Instance {
public:
    explicit OneSprite(const SpriteCase& c) : Instance(rt::kindNamed("test_OneSprite")), c_(c) {}
    void onDraw(rt::Canvas& canvas) override {
        const rt::SpriteSet& all = testing_support::gameSprites();
        canvas.sprite(all.get("spr_Background1"), 0, 600, 360, 1.2, 1.2, 0, rt::kWhite, 1);
        canvas.sprite(all.get(c_.sprite), c_.image, c_.x, c_.y, c_.xscale, c_.yscale, c_.angle, c_.color, c_.alpha,
                      c_.blend);
    }

private:
    SpriteCase c_;
};

constexpr rt::Color kTint{255, 140, 60};
const SpriteCase kSpriteCases[] = {
    {"stretched", "spr_Moon", 0, 900, 471, 1.0526, 1.0526, 0, rt::kWhite, 1, rt::Blend::Normal},
    {"shrunk between pixels", "spr_Moon", 0, 640.3, 360.7, 0.7331, 0.6124, 0, rt::kWhite, 1, rt::Blend::Normal},
    {"stretched over the edges", "spr_Planet", 0, 600, 700, 1.37, 1.37, 0, rt::kWhite, 1, rt::Blend::Normal},
    {"turned", "spr_Moon", 0, 500, 300, 0.9, 0.9, 33.3, rt::kWhite, 1, rt::Blend::Normal},
    {"turned back", "spr_Moon", 0, 500, 300, 0.9, 0.9, -0.02, rt::kWhite, 1, rt::Blend::Normal},
    {"mirrored", "spr_Moon", 0, 700, 300, -0.83, 0.83, 0, rt::kWhite, 1, rt::Blend::Normal},
    {"upside down and turned", "spr_Moon", 0, 700, 300, 0.83, -1.1, 140, rt::kWhite, 1, rt::Blend::Normal},
    {"tinted and faint", "spr_Moon", 0, 640, 360, 0.77, 0.77, 0, kTint, 0.45, rt::Blend::Normal},
    {"added", "spr_Moon", 0, 640, 360, 0.77, 0.77, 12, kTint, 0.8, rt::Blend::Add},
    {"a frame of a strip", "spr_Zeppik", 5, 320.5, 200.25, 1.9, 1.9, 0, rt::kWhite, 1, rt::Blend::Normal},
    {"a frame of a strip, turned", "spr_Zeppik", 3, 320, 200, 1.9, 1.6, 71, rt::kWhite, 1, rt::Blend::Normal},
};

TEST_F(CanvasPixels, SpritesDrawnEveryWay) {
    for (const SpriteCase& c : kSpriteCases) {
        SCOPED_TRACE(c.name);
        GameHarness h(1);
        h.skipSplash();
        h.world().each(zeppik::objectKind("obj_TitleScreen"), [](rt::Instance& i) { i.destroy(); });
        h.run();
        h.world().create<OneSprite>(0, 0, c);
        expectSamePixels(h.world(), 3, 2);  // the backdrop's and the sprite's
    }
}

}  // namespace
