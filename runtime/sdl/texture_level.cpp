#include "runtime/sdl/texture_level.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {
constexpr int kLowestLevel = -5;
constexpr double kStretch = 1.25;  // the most a texture is blown up
}  // namespace

int textureLevel(double drawScale) {
    if (!(drawScale > 0)) return 0;
    const int level = int(std::ceil(std::log2(drawScale / kStretch) - 1e-9));
    return std::clamp(level, kLowestLevel, kHighestTextureLevel);
}

}  // namespace rt::sdl
