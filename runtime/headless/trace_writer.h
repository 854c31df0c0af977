#pragma once
#include <string>

#include "runtime/program.h"

namespace rt::headless {

// One JSON object per frame: the room, every global, every live instance in creation
// order, and what the frame asked for (sounds, effects, events, and draws when recorded).
std::string traceLine(Program& program, const std::string* draws);

}  // namespace rt::headless
