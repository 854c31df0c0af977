/*
 * Converts note names to MIDI numbers and MIDI numbers to frequencies, keeping no state between
 * calls.
 */
#include "runtime/synth/notes.h"

#include <cmath>

namespace synth {

std::optional<int> noteNumber(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    if (name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name.size() == 3) {
        if (name[1] == '#') ++semitone;
        else if (name[1] == 'b') --semitone;
        else return std::nullopt;
        i = 2;
    }
    if (name[i] < '0' || name[i] > '8') return std::nullopt;
    const int octave = name[i] - '0';
    // Octave 0 starts at 12: A4 gives 5 * 12 + 9 = 69, and Cb4 gives 60 - 1 = 59, the B below.
    return (octave + 1) * 12 + semitone;
}

double noteFrequency(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace synth
