#pragma once
#include <string>

#include "runtime/sprite.h"

namespace rt::sdl {

// Reads assets/sprites/manifest.txt ("NAME FILE FRAMES ORIGIN MASK" a line) and rasterises
// every SVG at scale 1 to learn its size and build its collision mask. Sprite::file is the
// SVG's path. Throws std::runtime_error with one line naming the file (and line) at fault.
rt::SpriteSet loadSprites(const std::string& assetsDir);

}  // namespace rt::sdl
