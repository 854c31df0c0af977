#pragma once
#include <string>
#include <string_view>

namespace rt::sdl {

// What SDL says of the renderer it made for the window.
struct RendererFacts {
    std::string_view renderer;    // SDL's name for it: "opengl", "opengles2", "software", ...
    std::string_view glRenderer;  // GL_RENDERER and GL_VENDOR: empty where it draws without OpenGL
    std::string_view glVendor;
    std::string_view requested;   // SDL_RENDER_DRIVER: empty when the user chose none
};

struct RendererChoice {
    bool software = false;  // drop the renderer for SDL's software one
    std::string note;       // one line for stderr, empty when there is nothing to say
};

// OpenGL drawn by a software rasteriser (Mesa's llvmpipe, softpipe, swrast: virtual machines,
// remote desktops, Xvfb) spends several times the processor time and more memory than SDL's
// own software renderer drawing the same frames, so the game takes that one instead, unless
// the user chose a renderer with SDL_RENDER_DRIVER.
RendererChoice chooseRenderer(const RendererFacts& facts);

}  // namespace rt::sdl
