/*
 * Decides from the renderer's strings whether to switch to SDL's software renderer, and words the
 * note about it. chooseRenderer leaves early when that renderer is already in use or no string
 * names a software rasteriser. Otherwise the user's request settles whether to keep the present
 * one.
 */
#include "runtime/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rt::sdl {

namespace {

// std::tolower is undefined for negative values other than EOF, which a plain char may hold, hence
// the casts.
bool sameNoCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool containsNoCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), sameNoCase) != text.end();
}

// The rasteriser a string names, or "" for none. Mesa's swrast calls itself "Software Rasterizer".
std::string_view softwareRasteriser(std::string_view s) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNames{{
        {"llvmpipe", "llvmpipe"},
        {"softpipe", "softpipe"},
        {"swrast", "swrast"},
        {"software rasterizer", "swrast"},
    }};
    for (const auto& [word, name] : kNames)
        if (containsNoCase(s, word)) return name;
    return {};
}

}  // namespace

RendererChoice chooseRenderer(const RendererFacts& facts) {
    const std::string_view own = "software";  // SDL's own software renderer: nothing to change
    // With both ends given, std::equal also compares lengths, so only the whole word matches, in
    // any case.
    if (std::equal(own.begin(), own.end(), facts.renderer.begin(), facts.renderer.end(), sameNoCase)) return {};
    std::string_view rasteriser;
    // The first string that names a rasteriser wins: "opengl" names none, then a GL_RENDERER
    // containing "llvmpipe" gives "llvmpipe".
    for (std::string_view s : {facts.renderer, facts.glRenderer, facts.glVendor})
        if (rasteriser.empty()) rasteriser = softwareRasteriser(s);
    if (rasteriser.empty()) return {};
    const std::string drawn = "OpenGL is drawn in software (" + std::string(rasteriser) + "); ";
    if (!facts.requested.empty())
        return {false, drawn + "keeping SDL_RENDER_DRIVER=" + std::string(facts.requested)};
    return {true, drawn + "using SDL's software renderer"};
}

}  // namespace rt::sdl
