#pragma once
#include <string>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Rasterises SVG text with SDL_image into an RGBA32 surface (bytes R, G, B, A). Both width
// and height given: exactly that size, stretched when its proportions are not the SVG's; 0
// and 0: the SVG's own size. Returns null with the reason in `error`, also for text that is
// not one whole SVG document (see svg_document.h).
SurfacePtr rasteriseSvg(const std::string& svg, int width, int height, std::string& error);

}  // namespace rt::sdl
