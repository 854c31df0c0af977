#pragma once
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// The game's window, shown, resizable and sized to fit the display it opens on (see
// windowPlace). Throws std::runtime_error when SDL cannot make one.
WindowPtr openGameWindow();

}  // namespace rt::sdl
