#pragma once
#include <string>

#include "runtime/sdl/texture_level.h"
#include "runtime/sprite.h"

namespace rt::sdl {

// The longest side a sprite's SVG may give itself, in px at scale 1. The game rasterises a
// sprite at up to 4 times its own size (the highest texture level, which the mothership
// reaches at its scale of 3, and the lasers stretched 8 times) times the window's real scale.
// Of our sprites, the mothership's 512 px strip then asks for the longest side, 2048 px at the
// window's scale of 1, and the planet drawn at 2 for the largest raster, 2000 x 2000; our
// largest sprite is the 1300 px background. A side of 4096 px still gets its 4 times at that
// scale within kMaxTextureSide; a longer one is a damaged file: 20000 px takes seconds and
// gigabytes to rasterise even at scale 1, and 40000 px crashes the rasteriser.
inline constexpr int kMaxSpriteSide = kMaxTextureSide >> kHighestTextureLevel;

// When the collision masks are made.
enum class Masks {
    Now,    // before loadSprites returns: every fault is found up front
    Later,  // when first asked for, or by makeMasksInBackground
};

// Reads assets/sprites/manifest.txt ("NAME FILE FRAMES ORIGIN MASK" a line) and the other
// manifests beside it. Each SVG rasterised at scale 1 gives its sprite's size and collision
// mask; Sprite::file is the SVG's path and Sprite::svg its text. Throws std::runtime_error
// with one line naming the file (and line) at fault; an SVG whose size is past kMaxSpriteSide,
// or cannot be told before rasterising (see svgDeclaredSize), never reaches the rasteriser.
// Masks made later are the same bit for bit: their sprites take their size from the SVG's
// root element, and what a file's picture turns out to hold (a damaged document, nothing
// visible) is their mask's fault, with the message that loading with Masks::Now gives.
rt::SpriteSet loadSprites(const std::string& assetsDir, Masks when = Masks::Now);

// Makes the masks not made yet on a thread of its own, one after another in manifest order,
// while the game goes on; a mask asked for before the thread reaches it is made by whoever
// asks. The first fault the thread finds is SpriteSet::checkMaskWork's.
void makeMasksInBackground(rt::SpriteSet& sprites);

}  // namespace rt::sdl
