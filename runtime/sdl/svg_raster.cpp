#include "runtime/sdl/svg_raster.h"

#include <SDL_image.h>

#include "runtime/sdl/svg_document.h"

namespace rt::sdl {

SurfacePtr rasteriseSvg(const std::string& svg, int width, int height, std::string& error) {
    // The rasteriser makes what it can of a damaged file (and leaks a little on text that
    // is no SVG at all), so only a whole document reaches it.
    error = svgDocumentError(svg);
    if (!error.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr raw(width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height)
                                           : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!raw) {
        error = SDL_GetError();
        if (error.empty()) error = "not an SVG image";
        return nullptr;
    }
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) error = SDL_GetError();
    return rgba;
}

}  // namespace rt::sdl
