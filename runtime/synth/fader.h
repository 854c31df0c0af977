#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace synth {

// A level that glides between silence and full, for starting and stopping a sound without a
// click. One thread asks for fades; the audio thread runs process() on the sound as it plays.
// The level follows the square of a position that moves at a steady rate, so a fade starts
// and ends without a corner and falls evenly to the ear.
class Fader {
public:
    // Before the sound plays: from silence or from full level, and staying there.
    void reset(bool silent);
    // Glides from wherever the level is now to full (target 1) or silence (0) in `seconds`
    // for the whole way, at `rate` frames a second.
    void fadeTo(float target, float seconds, float rate);
    // Interleaved 16-bit stereo, in place.
    void process(std::int16_t* stereo, std::size_t frames);
    // At silence and staying there: what is playing can be stopped.
    bool silent() const;
    float level() const;

private:
    std::atomic<float> position_{1.0f};
    std::atomic<float> target_{1.0f};
    std::atomic<float> step_{0.0f};  // position change per frame
};

}  // namespace synth
