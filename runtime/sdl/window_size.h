#pragma once

namespace rt::sdl {

// A rectangle on the desktop, in the points SDL places windows in.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The frame a window manager puts round a window's drawing area.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const Borders&) const = default;
};

// The window's drawing area on a display whose usable part (the display less its panels) is
// `usable`, framed by `borders`: 1280x720 where that fits with its frame, otherwise the
// largest 16:9 area that does, so that a small screen shows the whole field; centred, frame
// and all, in the usable part.
ScreenRect windowPlace(ScreenRect usable, Borders borders);

}  // namespace rt::sdl
