#include "runtime/sdl/svg_raster.h"

#include <SDL_image.h>

#include <cstdlib>
#include <string_view>

#include "runtime/sdl/svg_document.h"
#include "runtime/sdl/svg_size.h"

namespace rt::sdl {

namespace {

// Sets the attribute in the tag (the text from "<svg" up to its ">"), adding it when absent.
void setAttr(std::string& tag, std::string_view name, const std::string& value) {
    std::size_t length = 0;
    const std::size_t at = attributeAt(tag, name, length);
    if (at != std::string::npos) tag.replace(at, length, value);
    else tag.insert(4, " " + std::string(name) + "=\"" + value + "\"");
}

// The SVG text drawn to fill exactly width x height: the root's size set to it and its
// proportions let go, so a strip can be made wider than it is tall for a sprite stretched
// that way. Empty when the root element cannot be read.
std::string resized(const std::string& svg, int width, int height) {
    const auto [start, end] = rootTag(svg);
    if (start == std::string::npos) return "";
    std::string tag = svg.substr(start, end - start);
    std::size_t length = 0;
    if (attributeAt(tag, "viewBox", length) == std::string::npos) {
        // Without a viewBox the drawing is in px of the own size.
        std::size_t wl = 0, hl = 0;
        const std::size_t w = attributeAt(tag, "width", wl), h = attributeAt(tag, "height", hl);
        if (w == std::string::npos || h == std::string::npos) return "";
        const double ow = std::strtod(tag.c_str() + w, nullptr), oh = std::strtod(tag.c_str() + h, nullptr);
        if (!(ow > 0 && oh > 0)) return "";
        setAttr(tag, "viewBox", "0 0 " + std::to_string(ow) + " " + std::to_string(oh));
    }
    setAttr(tag, "width", std::to_string(width) + "px");
    setAttr(tag, "height", std::to_string(height) + "px");
    setAttr(tag, "preserveAspectRatio", "none");
    return svg.substr(0, start) + tag + svg.substr(end);
}

SurfacePtr load(const std::string& svg, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr raw(width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!raw) {
        error = SDL_GetError();
        if (error.empty()) error = "not an SVG image";
    }
    return raw;
}

}  // namespace

SurfacePtr rasteriseSvg(const std::string& svg, int width, int height, std::string& error) {
    // The rasteriser makes what it can of a damaged file (and leaks a little on text that
    // is no SVG at all), so only a whole document reaches it.
    error = svgDocumentError(svg);
    if (!error.empty()) return nullptr;
    const std::string exact = width > 0 && height > 0 ? resized(svg, width, height) : "";
    SurfacePtr raw = exact.empty() ? load(svg, width, height, error) : load(exact, 0, 0, error);
    if (!raw) return nullptr;
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) error = SDL_GetError();
    return rgba;
}

}  // namespace rt::sdl
