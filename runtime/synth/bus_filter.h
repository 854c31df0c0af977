#pragma once
#include <vector>

#include "runtime/synth/score.h"

namespace synth {

// Runs an instrument's low- and high-pass over its whole bus (at `rate` samples a second),
// wrapped round the loop. The cutoffs never move, so one filter on the sum sounds the same as
// one on every note.
void filterBus(const Instrument& instrument, std::vector<float>& bus, float rate);

}  // namespace synth
