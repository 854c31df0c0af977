#pragma once
#include <string>

namespace rt::sdl {

// Why a window would not be seen, from the environment's values (nullptr or "" for unset);
// "" when it would. With neither DISPLAY nor WAYLAND_DISPLAY, SDL falls back to its
// offscreen driver and the game would run unseen for ever; an SDL_VIDEODRIVER that is given
// (dummy or offscreen for tests and CI) is taken at its word.
std::string whyNoDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

}  // namespace rt::sdl
