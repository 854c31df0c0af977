#pragma once
#include <string_view>
#include <vector>

#include "runtime/synth/waves.h"

namespace synth {

// One voice of a sound effect. Times are in seconds, pitch in Hz, slides in octaves per second.
struct EffectVoice {
    Wave wave = Wave::Square;
    double freq = 440;
    double slide = 0;
    double slideAccel = 0;    // octaves per second, per second
    double vibratoDepth = 0;  // semitones
    double vibratoRate = 6;   // Hz
    double arp = 0;           // semitones jumped at arpAt
    double arpAt = 0;
    double duty = 0.5;        // square waves: the high part of each cycle
    double dutySweep = 0;     // per second
    double attack = 0;
    double sustain = 0.1;
    double punch = 0;         // extra level at the start of the sustain, fading out over it
    double decay = 0.2;
    double decayCurve = 0;    // 0: a straight fall; towards 1 an ever faster fall with a long tail
    double tremoloDepth = 0;  // share of the level taken away at each dip
    double tremoloRate = 6;   // Hz
    double lowpass = 22050;   // 22050 and above: no low-pass
    double lowpassSweep = 0;
    double resonance = 0;
    double highpass = 0;      // 0: no high-pass
    double highpassSweep = 0;
    double volume = 1;
    double delay = 0;         // added to where the voice would start
    double start = 0;         // where it starts, worked out by the parser
    int line = 1;             // the line that began the voice

    double duration() const { return attack + sustain + decay; }
};

struct EffectRecipe {
    std::vector<EffectVoice> voices;
    double length = 0;  // seconds, to the end of the last voice
};

inline constexpr double kMaxEffectSeconds = 10.0;

// Parses and checks a recipe; throws Error naming the line.
EffectRecipe parseEffect(std::string_view text, std::string_view sourceName);

}  // namespace synth
