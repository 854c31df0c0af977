#pragma once
#include "flow/scatter.h"

namespace zeppik {

// The level catalogue's two meteor streams, each run by one of its timers. A wave creates
// its objects in their order and re-arms the stream's timer by a draw; a level without a
// branch ends the stream.
enum class Stream { Alarm0 = 0, Alarm11 = 11 };

struct Wave {
    Scatters objects;
    Draw rearm;  // frames
};

// The stream's wave in a level; nullptr where the stream has no branch.
const Wave* streamWave(Stream stream, int level);

}  // namespace zeppik
