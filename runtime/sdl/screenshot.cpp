/*
 * Draws through an SdlCanvas into a surface in memory, by way of SDL's software renderer, and
 * reads the result back as a PNG or as one pixel. Surface, renderer and canvas each rest on the
 * one before, so they are built in that order and taken down in reverse. Both ways of reading
 * flush the renderer first, since SDL may hold draw calls back in a batch.
 */
#include "runtime/sdl/screenshot.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "runtime/excerpt.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Members go in reverse order of declaration, which also covers a constructor that throws, when
// the destructor below does not run.
struct OffscreenRenderer::State {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlCanvas> canvas;
};

OffscreenRenderer::OffscreenRenderer(const SpriteSet& sprites, std::vector<FontSpec> fonts)
    : state_(std::make_unique<State>()) {
    // No alpha channel: the PNG is what a screen would show.
    state_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_RGB888));
    if (!state_->surface) throw std::runtime_error(std::string("cannot make an offscreen image: ") + SDL_GetError());
    SDL_FillRect(state_->surface.get(), nullptr, SDL_MapRGB(state_->surface->format, 0, 0, 0));
    state_->renderer.reset(SDL_CreateSoftwareRenderer(state_->surface.get()));
    if (!state_->renderer)
        throw std::runtime_error(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
    state_->canvas = std::make_unique<SdlCanvas>(state_->renderer.get(), sprites, std::move(fonts));
    state_->canvas->setView(1, 0, 0);
}

OffscreenRenderer::~OffscreenRenderer() {
    state_->canvas.reset();
    state_->renderer.reset();
}

Canvas& OffscreenRenderer::canvas() { return *state_->canvas; }
SdlCanvas& OffscreenRenderer::sdlCanvas() { return *state_->canvas; }

void OffscreenRenderer::save(const std::string& pngPath) {
    SDL_RenderFlush(state_->renderer.get());
    SDL_Surface* s = state_->surface.get();
    // Made in memory and written here: SDL_image would not say that the disk was full. Four
    // bytes a pixel is more than the PNG of three can take even uncompressed.
    std::vector<unsigned char> png(std::size_t(s->w) * std::size_t(s->h) * 4 + 65536);
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> memory(SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose);
    // The 0 leaves the stream open, so its position can still be read below; the unique_ptr closes
    // it.
    if (!memory || IMG_SavePNG_RW(s, memory.get(), 0) != 0)
        throw std::runtime_error("cannot make screenshot " + escaped(pngPath) + ": " + IMG_GetError());
    // The write position is the PNG's length; the rest of the buffer is unused.
    const auto size = std::size_t(SDL_RWtell(memory.get()));
    auto fail = [&] {
        throw std::runtime_error("cannot write screenshot " + escaped(pngPath) + ": " + std::strerror(errno));
    };
    std::FILE* file = std::fopen(pngPath.c_str(), "wb");
    if (!file) fail();
    const bool written = std::fwrite(png.data(), 1, size, file) == size && std::fflush(file) == 0;
    // Kept because fclose, which runs even after a failed write, may change errno.
    const int why = errno;
    if (std::fclose(file) != 0 || !written) {
        if (!written) errno = why;
        fail();
    }
}

Color OffscreenRenderer::pixel(int x, int y) {
    SDL_RenderFlush(state_->renderer.get());
    SDL_Surface* s = state_->surface.get();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return kBlack;
    // The pitch is in bytes: at 5120 a row holds 1280 values, so x = 3, y = 2 is index 2563.
    const Uint32 value = static_cast<const Uint32*>(s->pixels)[std::size_t(y) * (s->pitch / 4) + std::size_t(x)];
    Color c;
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

}  // namespace rt::sdl
