/*
 * Replaces the drawing of a large turned sprite with a plain copy of its visible part.
 * turnShownPart first rules out calls it does not suit, then gets the source pixels from readBack
 * and a texture to fill from shownTexture; both stay in the ScaledCopy for later calls. `call` is
 * rewritten only after every step that can fail has succeeded.
 */
#include "runtime/sdl/turned_part.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/turning.h"

namespace rt::sdl {

namespace {

constexpr int kLeastPixels = 128 * 128;  // below this the renderer's own turning costs little

// The copy's pixels, read back from the renderer once.
bool readBack(SDL_Renderer* renderer, ScaledCopy& copy, int w, int h) {
    if (copy.pixels) return true;
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // Pixels are read from the current render target, so the copy's texture becomes the target for
    // a moment. The earlier target is put back whether or not the read worked.
    const bool read = SDL_SetRenderTarget(renderer, copy.texture.get()) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(renderer, target);
    if (read) copy.pixels = std::move(pixels);
    return read;
}

// A texture for the part that shows, as large as the target when it is made.
SDL_Texture* shownTexture(SDL_Renderer* renderer, ScaledCopy& copy, const SDL_Rect& shown) {
    int w = 0, h = 0;
    if (copy.shown && SDL_QueryTexture(copy.shown.get(), nullptr, nullptr, &w, &h) == 0 && shown.w <= w && shown.h <= h)
        return copy.shown.get();
    // Taking at least the output's size spares a new texture each time the visible part grows:
    // with a 1280 x 720 output, a 300 x 200 part still gets 1280 x 720.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    copy.shown.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       std::max(w, shown.w), std::max(h, shown.h)));
    return copy.shown.get();
}

}  // namespace

bool turnShownPart(SDL_Renderer* renderer, ScaledCopy& copy, RenderCall& call, const SDL_Rect& clip) {
    const int w = call.src.w, h = call.src.h;
    if (call.flip != SDL_FLIP_NONE || w * h < kLeastPixels) return false;
    // At 180 the floor gives 2 * 90, equal to the angle, so it is left to the renderer; at 200 it
    // gives 180 and the work goes on.
    if (call.angle == std::floor(call.angle / 90) * 90) return false;  // the renderer's own exact turns
    Uint32 format = 0;
    if (SDL_QueryTexture(call.texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const Turning turn = turning({int(call.dst.x), int(call.dst.y), w, h}, call.angle, call.centre);
    SDL_Rect shown;
    // Both rectangles are in the target's coordinates. With no overlap there is nothing to work
    // out, and the call stays as it was.
    if (!SDL_IntersectRect(&turn.place, &clip, &shown)) return false;
    SDL_Texture* part = shownTexture(renderer, copy, shown);
    if (!part || !readBack(renderer, copy, w, h)) return false;
    const SDL_Rect into{0, 0, shown.w, shown.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(part, &into, &pixels, &pitch) != 0) return false;
    // turnPart counts from the turned image's own corner, so the corner is subtracted: with
    // `place` at x = -200 and the visible part at 0, the part begins at column 200.
    turnPart(*copy.pixels, turn, {shown.x - turn.place.x, shown.y - turn.place.y, shown.w, shown.h},
             static_cast<Uint8*>(pixels), pitch);
    SDL_UnlockTexture(part);
    call.op = RenderCall::Op::Copy;
    call.texture = part;
    call.src = into;
    call.dst = {float(shown.x), float(shown.y), float(shown.w), float(shown.h)};
    return true;
}

}  // namespace rt::sdl
