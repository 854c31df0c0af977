#include "runtime/sdl/game_window.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/window_size.h"

namespace rt::sdl {

namespace {

std::optional<ScreenRect> usableArea(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect r;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return std::nullopt;
    return ScreenRect{r.x, r.y, r.w, r.h};
}

// None where the platform does not say (no window manager, or one SDL cannot ask).
Borders bordersOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

void place(SDL_Window* window, ScreenRect r) {
    SDL_SetWindowSize(window, r.w, r.h);
    SDL_SetWindowPosition(window, r.x, r.y);
}

}  // namespace

WindowPtr openGameWindow() {
    // Hidden until it fits: a 1280x720 window on a smaller screen would flash up cut off.
    WindowPtr window(SDL_CreateWindow("Zeppik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFieldWidth,
                                      kFieldHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + ")");
    const std::optional<ScreenRect> usable = usableArea(window.get());
    const Borders framed = bordersOf(window.get());
    if (usable) place(window.get(), windowPlace(*usable, framed));
    SDL_ShowWindow(window.get());
    // Under X a window manager frames a window only when it is shown, and gives the frame's
    // size before it maps the window; SDL learns that size from its events, so one pump has
    // it here. A frame learnt now places the window again.
    SDL_PumpEvents();
    if (const Borders now = bordersOf(window.get()); usable && now != framed)
        place(window.get(), windowPlace(*usable, now));
    return window;
}

}  // namespace rt::sdl
