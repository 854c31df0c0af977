#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/synth/score.h"

namespace synth {

// Music is rendered in blocks of this many samples: fixed-length inner loops let the
// compiler vectorise them even at -O2, and a block stays in the fastest cache.
inline constexpr std::size_t kBlock = 64;

// dst += gain * src over n samples.
void addScaled(float* dst, const float* src, std::size_t n, float gain);

// Adds one note of an instrument, its held part (gate samples) and its release, into a loop
// running at `rate` samples a second, from sample `start` on, scaled by gain, wrapping past the
// loop's end.
void addNote(const Instrument& instrument, double freq, double rate, std::size_t gate, std::uint32_t seed,
             std::vector<float>& loop, std::size_t start, float gain);

}  // namespace synth
