#pragma once
#include "runtime/input.h"

namespace zeppik {

// The strict box test every touch-driven order uses: inside when px - h < x < px + h and
// py - h < y < py + h; a touch exactly on an edge is outside.
inline bool inBox(const rt::Touch& t, double px, double py, double h) {
    return px - h < t.x && t.x < px + h && py - h < t.y && t.y < py + h;
}

}  // namespace zeppik
