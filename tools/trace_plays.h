#pragma once
#include <set>
#include <string>
#include <vector>

#include "tests/synth/mixer_replay.h"

namespace sound_levels {

// The effects a game trace (zeppik --headless --trace FILE) records as played, frame by frame,
// from its first line's frame on. Music loops and stops are left out. Throws
// std::runtime_error naming the file and line for a line that is not a trace's, or that plays
// an effect not in `effects`.
struct TracePlays {
    long firstFrame = 0;
    std::vector<mixer_replay::Frame> frames;
};
TracePlays readTracePlays(const std::string& path, const std::set<std::string>& effects,
                          const std::set<std::string>& music);

}  // namespace sound_levels
