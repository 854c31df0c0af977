#include "runtime/sdl/window_size.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/sdl_canvas.h"

namespace rt::sdl {

ScreenRect windowPlace(ScreenRect usable, Borders borders) {
    // A frame that leaves no room still gets a window SDL can make.
    const int roomW = std::max(1, usable.w - borders.left - borders.right);
    const int roomH = std::max(1, usable.h - borders.top - borders.bottom);
    int w = kFieldWidth, h = kFieldHeight;
    if (w > roomW || h > roomH) {
        w = std::max(1, std::min(roomW, roomH * kFieldWidth / kFieldHeight));
        h = std::clamp(int(std::lround(double(w) * kFieldHeight / kFieldWidth)), 1, roomH);
    }
    return {usable.x + borders.left + (roomW - w) / 2, usable.y + borders.top + (roomH - h) / 2, w, h};
}

}  // namespace rt::sdl
