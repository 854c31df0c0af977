#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/synth/waves.h"

namespace synth {

// A sound that tracks play: oscillator(s), ADSR envelope, filter. Times in seconds.
struct Instrument {
    std::string name;
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double detune = 0;        // cents between two oscillators; 0 plays one
    double vibrato = 0;       // cents
    double vibratoRate = 5;   // Hz
    double attack = 0.01;
    double decay = 0.2;
    double sustain = 0.7;     // level held after the decay, 0 to 1
    double release = 0.3;
    double lowpass = 22050;   // 22050: none
    double resonance = 0;
    double highpass = 0;      // 0: none
    double volume = 1;
    int line = 0;
};

struct ScoreNote {
    double beat = 0;   // from the start of its track
    double beats = 1;  // how long the key is held
    int midi = 60;
};

struct Track {
    int instrument = 0;  // index into Score::instruments
    double volume = 1;
    int transpose = 0;   // semitones
    double beats = 0;    // length of one pass; the track repeats to fill the loop
    std::vector<ScoreNote> notes;
    int line = 0;
};

struct Score {
    double tempo = 90;        // beats per minute
    double beats = 0;         // loop length; the longest track's when not given
    double volume = 1;
    double echo = 0;          // delay in beats; 0: no echo
    double echoFeedback = 0.35;
    double echoMix = 0.3;
    double reverb = 0.25;     // wet mix
    double reverbSize = 0.6;  // 0 small room .. 1 long hall
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    double seconds() const { return beats * 60.0 / tempo; }
};

inline constexpr double kMinLoopSeconds = 1.0;
inline constexpr double kMaxLoopSeconds = 120.0;

// Parses and checks a score; throws Error naming the line.
Score parseScore(std::string_view text, std::string_view sourceName);

}  // namespace synth
