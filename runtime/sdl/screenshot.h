#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/sdl_canvas.h"

namespace rt::sdl {

// The real renderer and assets drawing into a 1280x720 image at scale 1, with no window,
// for screenshots of headless runs.
class OffscreenRenderer {
public:
    OffscreenRenderer(const rt::SpriteSet& sprites, std::vector<FontSpec> fonts);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    rt::Canvas& canvas();
    SdlCanvas& sdlCanvas();
    // Writes the image drawn so far as a PNG; throws std::runtime_error naming the path.
    void save(const std::string& pngPath);
    // The colour of one pixel of the image drawn so far.
    rt::Color pixel(int x, int y);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::sdl
