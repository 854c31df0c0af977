#pragma once
#include <string>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// What SDL made for a window: its renderer's name and, for an OpenGL one, GL_RENDERER and
// GL_VENDOR ("" where they cannot be read).
struct OfferedRenderer {
    std::string renderer, glRenderer, glVendor;
};

// The renderer SDL offers the window first (with vsync), or null.
RendererPtr offeredRenderer(SDL_Window* window);
OfferedRenderer describe(SDL_Renderer* renderer);

// The window's renderer: the one SDL offers first, but SDL's software renderer where that one
// is OpenGL drawn in software and the user chose none (see chooseRenderer), saying so in one
// line on stderr; SDL's software renderer too when SDL offers nothing else. `offered`, when
// given, is what SDL offered another window of this display: when it was OpenGL drawn in
// software, this process never loads OpenGL. Throws std::runtime_error when no renderer can be made.
RendererPtr makeRenderer(SDL_Window* window, const OfferedRenderer* offered);

}  // namespace rt::sdl
