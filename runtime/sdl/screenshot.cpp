/*
 * Draws through the ordinary canvas onto a software renderer whose target is a surface in memory,
 * then saves that surface or reads single pixels from it. Both ways out flush the renderer first,
 * since draws may still be queued in it.
 */
#include "runtime/sdl/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Each member is built on the one above it. Members are destroyed in reverse order, so a
// constructor that throws halfway also takes them down canvas first and surface last.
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
    // The canvas still needs its renderer while it goes, and the renderer its surface, which State
    // releases last.
    state_->canvas.reset();
    state_->renderer.reset();
}

Canvas& OffscreenRenderer::canvas() { return *state_->canvas; }
SdlCanvas& OffscreenRenderer::sdlCanvas() { return *state_->canvas; }

void OffscreenRenderer::save(const std::string& pngPath) {
    SDL_RenderFlush(state_->renderer.get());
    if (IMG_SavePNG(state_->surface.get(), pngPath.c_str()) != 0)
        throw std::runtime_error("cannot write screenshot " + pngPath + ": " + IMG_GetError());
}

Color OffscreenRenderer::pixel(int x, int y) {
    SDL_RenderFlush(state_->renderer.get());
    SDL_Surface* s = state_->surface.get();
    // A position outside the image reads as black rather than memory beyond the pixels.
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return kBlack;
    // The pitch is in bytes and a pixel takes four: a pitch of 5120 makes 1280 pixels a row.
    const Uint32 value = static_cast<const Uint32*>(s->pixels)[std::size_t(y) * (s->pitch / 4) + std::size_t(x)];
    Color c;
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

}  // namespace rt::sdl
