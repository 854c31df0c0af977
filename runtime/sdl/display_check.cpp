#include "runtime/sdl/display_check.h"

namespace rt::sdl {

namespace {
bool given(const char* value) { return value && *value; }
}  // namespace

std::string whyNoDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
    if (given(display) || given(waylandDisplay) || given(videoDriver)) return "";
    return "no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given";
}

}  // namespace rt::sdl
