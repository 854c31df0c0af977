/*
 * Words the reason why a window would not be seen, or "" when there is none. whyNoDisplay() needs
 * only the environment, so it can run before SDL starts; whyUnseen() also needs the driver SDL
 * chose.
 */
#include "runtime/sdl/display_check.h"

#include <string_view>

#include "runtime/excerpt.h"

namespace rt::sdl {

namespace {
// A variable set to an empty string counts as unset.
bool given(const char* value) { return value && *value; }
}  // namespace

std::string whyNoDisplay(const char* display, const char* waylandDisplay, const char* videoDriver) {
    if (given(display) || given(waylandDisplay) || given(videoDriver)) return "";
    return "no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given";
}

std::string whyUnseen(const char* display, const char* waylandDisplay, const char* videoDriver, const char* chosen) {
    // A driver named in the environment is accepted, even one that draws unseen.
    if (given(videoDriver) || !chosen) return "";
    const std::string_view driver = chosen;
    if (driver != "offscreen" && driver != "dummy") return "";
    std::string tried;
    if (given(display)) tried = "DISPLAY " + escaped(display);
    if (given(waylandDisplay)) tried += (tried.empty() ? "WAYLAND_DISPLAY " : " or WAYLAND_DISPLAY ") + escaped(waylandDisplay);
    if (tried.empty()) return whyNoDisplay(display, waylandDisplay, videoDriver);
    return "no display: cannot open " + tried;
}

}  // namespace rt::sdl
