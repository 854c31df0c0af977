#pragma once
#include <optional>
#include <string_view>

namespace synth {

// A note name as written in recipes and scores: a letter A-G, an optional '#' or 'b',
// an octave 0-8 ("C4" is middle C, "A4" is 440 Hz). Returns its MIDI number.
std::optional<int> noteNumber(std::string_view name);

// Equal temperament, A4 = 440 Hz.
double noteFrequency(double midi);

}  // namespace synth
