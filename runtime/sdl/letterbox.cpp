/*
 * Scales the field by the tighter of the two directions and splits the space left over evenly.
 */
#include "runtime/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/sdl_canvas.h"

namespace rt::sdl {

View letterbox(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    View v;
    // A 1600x720 output gives min(1.25, 1) = 1, and offsetX is (1600 - 1280) / 2 = 160.
    v.scale = std::min(double(width) / kFieldWidth, double(height) / kFieldHeight);
    v.offsetX = int(std::lround((width - kFieldWidth * v.scale) / 2));
    v.offsetY = int(std::lround((height - kFieldHeight * v.scale) / 2));
    return v;
}

}  // namespace rt::sdl
