#pragma once
#include <cstdint>
#include <string>

#include "runtime/program.h"

namespace rt::sdl {

using Program = rt::Program;
using ProgramFactory = rt::ProgramFactory;

// The windowed game: a resizable "Zeppik" window with the 1280x720 field letterboxed in it,
// the assets loaded, the program built with {audio, no adverts, sprites, seed}, and its world
// run at a fixed 60 frames a second until it ends the game or the window is closed. Returns
// the exit status; a start-up error (no display, a damaged asset, a table that lacks a name
// the factory says the game asks for) prints "zeppik: <what is missing>" and returns 1
// before any window opens. Call it while the process has one thread: it may fork to ask what
// renderer the display offers.
int runWindowed(const std::string& assetsDir, std::uint64_t seed, const ProgramFactory& make);

}  // namespace rt::sdl
