#pragma once
// Our canvas over a software renderer drawing into a 1280x720 image, as the screenshots do.
#include <SDL.h>

#include <memory>
#include <vector>

#include "bench/recorded_frame.h"
#include "bench/scenes.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/sdl_handles.h"

namespace bench {

struct Offscreen {
    rt::sdl::SurfacePtr image;
    rt::sdl::RendererPtr renderer;
    std::unique_ptr<rt::sdl::SdlCanvas> canvas;

    Offscreen() {
        image.reset(SDL_CreateRGBSurfaceWithFormat(0, rt::sdl::kFieldWidth, rt::sdl::kFieldHeight, 32,
                                                   SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(image.get()));
        canvas = std::make_unique<rt::sdl::SdlCanvas>(renderer.get(), sprites(),
                                                      rt::sdl::loadFontTable(ZEPPIK_ASSETS_DIR));
    }
    ~Offscreen() { canvas.reset(); }
    // The image drawn so far, byte for byte.
    std::vector<unsigned char> pixels() {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const unsigned char*>(image->pixels);
        return {p, p + std::size_t(image->pitch) * std::size_t(image->h)};
    }
};

// The game's next frame, drawn onto a recording.
inline RecordedFrame nextFrame(zeppik::Game& game) {
    RecordedFrame frame;
    game.world().runFrame({}, &frame);
    game.world().endFrame();
    return frame;
}

}  // namespace bench
