#pragma once
// Games brought to the scenes the benchmarks measure.
#include <cstdint>
#include <memory>

#include "base/game.h"
#include "runtime/sprite.h"

namespace bench {

// The game's sprites, loaded once.
const rt::SpriteSet& sprites();

// Runs `frames` frames of the world, drawing nothing.
void runFrames(rt::World& w, int frames);

// A game past its splash with a match of `level` started, run until the level is built.
std::unique_ptr<zeppik::Game> battle(int level, int gameType, std::uint64_t seed);

// A turn-based two-player match in which nobody plays, `warmUpFrames` into it: only the
// meteors and streams move. The ships wait far below the field, so a stray meteor never ends it.
std::unique_ptr<zeppik::Game> meteorField(int level, int warmUpFrames);

// The title screen at rest: its intro over and the main menu shown, nobody touching it.
std::unique_ptr<zeppik::Game> titleAtRest();

}  // namespace bench
