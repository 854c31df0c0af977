#pragma once
#include <memory>

#include "base/game.h"

namespace zeppik {

// The game put together: its two rooms, the splash and Brennix, where obj_Init hands over to
// the title screen and every match is played; the front end's answers to the match flow's
// requests; the splash room entered, so the next frame is the game's first.
std::unique_ptr<Game> makeGame(const rt::Services& services);

// The same as the platforms take it, with every asset the game names.
rt::ProgramFactory gameFactory();

}  // namespace zeppik
