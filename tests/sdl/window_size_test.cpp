// The window fits the display it opens on, and a touch on it lands where the field is drawn.
#include "runtime/sdl/window_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/sdl/game_window.h"
#include "runtime/sdl/input_mapper.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sprite.h"
#include "tests/sdl/sdl_test_support.h"

namespace rt::sdl {
void PrintTo(const ScreenRect& r, std::ostream* out) { *out << r.w << "x" << r.h << " at " << r.x << "," << r.y; }
}  // namespace rt::sdl

namespace {

using rt::sdl::Borders;
using rt::sdl::ScreenRect;
using rt::sdl::windowPlace;

struct Display {
    const char* what;
    ScreenRect usable;
    Borders borders;  // top, left, bottom, right
    ScreenRect window;
};

const Display kDisplays[] = {
    {"800x480 touch screen, no window manager", {0, 0, 800, 480}, {}, {0, 15, 800, 450}},
    {"1024x600 touch screen, no window manager", {0, 0, 1024, 600}, {}, {0, 12, 1024, 576}},
    {"1280x720, unframed: just fits", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
    {"1280x720, framed: a little smaller", {0, 0, 1280, 720}, {30, 1, 1, 1}, {28, 30, 1224, 689}},
    {"1366x768, a 40-point panel below, framed", {0, 0, 1366, 728}, {28, 1, 1, 1}, {62, 28, 1242, 699}},
    {"1366x768, a 40-point panel below, unframed", {0, 0, 1366, 728}, {}, {43, 4, 1280, 720}},
    {"1920x1080, a panel above, framed", {0, 32, 1920, 1048}, {30, 2, 2, 2}, {320, 210, 1280, 720}},
    {"2560x1440 right of a 1920 display, a panel below", {1920, 0, 2560, 1400}, {}, {2560, 340, 1280, 720}},
    {"1080x1920 portrait", {0, 0, 1080, 1920}, {}, {0, 656, 1080, 608}},
};

TEST(WindowSize, TheFieldsSizeWhereItFitsElseTheLargest16By9CentredInTheUsablePart) {
    for (const Display& d : kDisplays) {
        SCOPED_TRACE(d.what);
        const ScreenRect w = windowPlace(d.usable, d.borders);
        EXPECT_EQ(w, d.window);
        // Frame and all inside the usable part: never off the screen, never under a panel.
        EXPECT_GE(w.x - d.borders.left, d.usable.x);
        EXPECT_GE(w.y - d.borders.top, d.usable.y);
        EXPECT_LE(w.x + w.w + d.borders.right, d.usable.x + d.usable.w);
        EXPECT_LE(w.y + w.h + d.borders.bottom, d.usable.y + d.usable.h);
    }
}

TEST(WindowSize, AFrameLeavingNoRoomStillGivesAWindowSdlCanMake) {
    const ScreenRect w = windowPlace({0, 0, 100, 50}, {60, 0, 0, 0});
    EXPECT_GE(w.w, 1);
    EXPECT_GE(w.h, 1);
}

// A window of the given size in points whose output has `density` pixels a point, drawn by a
// software renderer into an image and letterboxed as the game's window is on each change of size.
struct WindowOutput {
    int windowW, windowH, outputW, outputH;
    rt::sdl::SurfacePtr image;
    rt::sdl::RendererPtr renderer;
    rt::SpriteSet noSprites;
    std::unique_ptr<rt::sdl::SdlCanvas> canvas;
    rt::sdl::InputMapper input;
    double scale = 0;

    WindowOutput(int w, int h, int density)
        : windowW(w), windowH(h), outputW(w * density), outputH(h * density) {
        image.reset(SDL_CreateRGBSurfaceWithFormat(0, outputW, outputH, 32, SDL_PIXELFORMAT_RGB888));
        if (!image) return;
        SDL_FillRect(image.get(), nullptr, 0);
        renderer.reset(SDL_CreateSoftwareRenderer(image.get()));
        if (!renderer) return;
        canvas = std::make_unique<rt::sdl::SdlCanvas>(renderer.get(), noSprites, std::vector<rt::sdl::FontSpec>{});
        const rt::sdl::View view = rt::sdl::letterbox(outputW, outputH);
        canvas->setView(view.scale, view.offsetX, view.offsetY);
        input.setView(view, outputW, outputH, windowW, windowH);
        scale = view.scale;
    }
    ~WindowOutput() { canvas.reset(); }

    // The pixels of one colour: the first and last column and row that hold it.
    struct Box {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        bool empty() const { return right < 0; }
    };
    Box boxOf(rt::Color c) {
        SDL_RenderFlush(renderer.get());
        const Uint32 want = SDL_MapRGB(image->format, c.r, c.g, c.b);
        Box b;
        for (int y = 0; y < outputH; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(image->pixels) +
                                                              std::size_t(y) * std::size_t(image->pitch));
            for (int x = 0; x < outputW; ++x) {
                if (row[x] != want) continue;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
        return b;
    }

    // The events of a press and release on the output pixel (px, py): by mouse, in the whole
    // window points SDL reports, or by finger, in 0..1 across the window.
    rt::FrameInput mouseAt(int px, int py) {
        const int density = outputW / windowW;
        input.mouseDown(px / density, py / density);
        input.mouseUp(px / density, py / density);
        return input.take();
    }
    rt::FrameInput fingerAt(int px, int py) {
        input.fingerDown(1, (px + 0.5) / outputW, (py + 0.5) / outputH);
        input.fingerUp(1, (px + 0.5) / outputW, (py + 0.5) / outputH);
        return input.take();
    }
};

struct FieldRect {
    const char* what;
    double x1, y1, x2, y2;
    rt::Color color;
};
// The whole field, and the face of the title screen's first menu button (380x52 round its
// point 600,440, whose origin is 190,29).
constexpr FieldRect kField{"the field", 0, 0, 1280, 720, {0, 0, 255}};
constexpr FieldRect kButton{"the first menu button", 410, 411, 790, 463, {255, 0, 0}};

// Presses the corners and the middle of where `r` is drawn and expects each on its point of
// the field, within a point of the window (mice report whole ones) and two pixels of the
// output (SDL's software renderer cuts a rectangle's corner and size down to whole pixels).
void expectPressesLandOn(WindowOutput& out, const FieldRect& r, int density) {
    SCOPED_TRACE(r.what);
    const WindowOutput::Box b = out.boxOf(r.color);
    ASSERT_FALSE(b.empty()) << r.what << " is not drawn";
    const double near = (density + 2) / out.scale;
    const struct {
        const char* where;
        int px, py;
        double fx, fy;
    } presses[] = {
        {"top left", b.left, b.top, r.x1, r.y1},
        {"bottom right", b.right, b.bottom, r.x2, r.y2},
        {"middle", (b.left + b.right) / 2, (b.top + b.bottom) / 2, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.where);
        for (const rt::FrameInput& events : {out.mouseAt(p.px, p.py), out.fingerAt(p.px, p.py)}) {
            ASSERT_FALSE(events.empty()) << "the press made no event";
            EXPECT_EQ(events.front().type, rt::InputEvent::Type::Down);
            EXPECT_NEAR(events.front().x, p.fx, near);
            EXPECT_NEAR(events.front().y, p.fy, near);
        }
    }
}

TEST(WindowSize, APressLandsWhereTheFieldAndAButtonAreDrawnInTheWindowOfEachDisplay) {
    struct Window {
        std::string what;
        int w, h;
    };
    std::vector<Window> windows;
    for (const Display& d : kDisplays) windows.push_back({d.what, d.window.w, d.window.h});
    // Resized by the player: the field letterboxed with bars at the sides and above and below.
    windows.push_back({"resized square", 1000, 1000});
    windows.push_back({"resized wide", 1920, 800});
    for (const Window& w : windows)
        for (const int density : {1, 2}) {
            SCOPED_TRACE(w.what + ", " + std::to_string(density) + " pixels a point");
            WindowOutput out(w.w, w.h, density);
            ASSERT_TRUE(out.canvas) << SDL_GetError();
            out.canvas->clear(kField.color);
            out.canvas->rect(kButton.x1, kButton.y1, kButton.x2, kButton.y2, kButton.color, 1);
            expectPressesLandOn(out, kField, density);
            expectPressesLandOn(out, kButton, density);
        }
}

// SDL's dummy display is 1024x768 with no panels and no frames: the window opens shown at
// 1024x576, 96 points down.
TEST(GameWindow, OpensShownAtTheSizeThatFitsTheDisplay) {
    sdl_test::Env video{"SDL_VIDEODRIVER", "dummy"};
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();
    ASSERT_EQ(ScreenRect({display.x, display.y, display.w, display.h}), ScreenRect({0, 0, 1024, 768}))
        << "SDL's dummy display is not the one this test knows";
    {
        const rt::sdl::WindowPtr window = rt::sdl::openGameWindow();
        ScreenRect r;
        SDL_GetWindowPosition(window.get(), &r.x, &r.y);
        SDL_GetWindowSize(window.get(), &r.w, &r.h);
        EXPECT_EQ(r, ScreenRect({0, 96, 1024, 576}));
        const Uint32 flags = SDL_GetWindowFlags(window.get());
        EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
        EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    }
    SDL_Quit();
}

}  // namespace
