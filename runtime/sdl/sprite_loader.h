#pragma once
#include <string>

#include "runtime/sprite.h"

namespace rt::sdl {

// When the collision masks are made.
enum class Masks {
    Now,    // before loadSprites returns: every fault is found up front
    Later,  // when first asked for, or by makeMasksInBackground
};

// Reads assets/sprites/manifest.txt ("NAME FILE FRAMES ORIGIN MASK" a line) and the other
// manifests beside it. Each SVG rasterised at scale 1 gives its sprite's size and collision
// mask; Sprite::file is the SVG's path and Sprite::svg its text. Throws std::runtime_error
// with one line naming the file (and line) at fault. Masks made later are the same bit for
// bit: their sprites take their size from the SVG's root element, and what a file's picture
// turns out to hold (a damaged document, nothing visible) is their mask's fault, with the
// message that loading with Masks::Now gives.
rt::SpriteSet loadSprites(const std::string& assetsDir, Masks when = Masks::Now);

// Makes the masks not made yet on a thread of its own, one after another in manifest order,
// while the game goes on; a mask asked for before the thread reaches it is made by whoever
// asks. The first fault the thread finds is SpriteSet::checkMaskWork's.
void makeMasksInBackground(rt::SpriteSet& sprites);

}  // namespace rt::sdl
