#pragma once
#include <string>

namespace rt::sdl {

// Why a window would not be seen, from the environment's values (nullptr or "" for unset);
// "" when it would. With neither DISPLAY nor WAYLAND_DISPLAY, SDL falls back to its
// offscreen driver and the game would run unseen for ever; an SDL_VIDEODRIVER that is given
// (dummy or offscreen for tests and CI) is taken at its word.
std::string whyNoDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

// The same once SDL has started on the video driver `chosen`: a display that is named but
// where nothing listens leaves SDL on its offscreen or dummy driver just as quietly. The
// reason names the displays that were tried.
std::string whyUnseen(const char* display, const char* waylandDisplay, const char* videoDriver, const char* chosen);

}  // namespace rt::sdl
