#pragma once

namespace rt::sdl {

// Which texture a sprite drawn at `drawScale` along one axis is taken from: level k is
// rasterised at the view's scale times 2^k along that axis. Each level serves the scales from
// 0.625 to 1.25 times its own, so a texture is never blown up by more than a quarter, nor
// shrunk below five eighths; levels run from -5 (1/32) to 2 (4 times).
int textureLevel(double drawScale);

// The highest level: the most a sprite's texture is ever rasterised at is 2^2 = 4 times its
// own size (times the view's scale).
inline constexpr int kHighestTextureLevel = 2;

// The longest side a sprite's strip is rasterised at, whatever the renderer takes: the
// rasteriser crashes on a 40000 px square and takes seconds and gigabytes on a 20000 px one,
// and 16384 px, where many GPU renderers stop too, keeps an image below 1 GiB. A strip the
// view would make larger is made at the largest scale that fits, as for the renderer's own
// limit.
inline constexpr int kMaxTextureSide = 16384;

}  // namespace rt::sdl
