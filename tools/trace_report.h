#pragma once
#include <string>
#include <vector>

#include "runtime/sdl/sdl_audio.h"

namespace sound_levels {

// Plays the effects of a game trace (zeppik --headless --trace FILE; --trace-from and
// --trace-to cut out a stretch) through the mixer, and prints what a player hears of it: the
// most explosions started in one frame, how each laser stands over the explosions in its own
// band as it starts (the worst of them, and how many stand under 3 dB), and the mix's peaks
// before and after the limiter. With a wavDir, writes the mix as heard into wavDir/trace.wav.
// Music is left out.
void printTraceReport(const std::vector<rt::sdl::RenderedSound>& sounds, const std::string& trace,
                      const std::string& wavDir);

}  // namespace sound_levels
