#pragma once

namespace rt::sdl {

// Which texture a sprite drawn at `drawScale` along one axis is taken from: level k is
// rasterised at the view's scale times 2^k along that axis. Each level serves the scales from
// 0.625 to 1.25 times its own, so a texture is never blown up by more than a quarter, nor
// shrunk below five eighths; levels run from -5 (1/32) to 2 (4 times).
int textureLevel(double drawScale);

}  // namespace rt::sdl
