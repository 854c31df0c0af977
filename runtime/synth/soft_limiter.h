#pragma once
#include <cstddef>
#include <cstdint>

namespace synth {

// The last stage of the mix. The sounds are mixed quietly, with room to spare, and this stage
// brings them up by `makeup`; below `threshold` (of full scale) the result passes untouched,
// above it a smooth knee bends it towards `ceiling`, which it never passes. The gain drops
// at once when a louder moment comes and recovers over `release` seconds, so a crowd of
// explosions is turned down as a whole rather than squared off cycle by cycle.
class SoftLimiter {
public:
    SoftLimiter(float makeup, float threshold, float ceiling, float releaseSeconds, float rate);
    // Interleaved 16-bit stereo, in place: both sides of a frame share one gain.
    void process(std::int16_t* stereo, std::size_t frames);
    // What a level (after the makeup) comes out at once the gain has settled: the knee.
    float curve(float level) const;
    float gain() const { return gain_; }

private:
    float makeup_, threshold_, ceiling_, recover_;
    float gain_ = 1.0f;
};

}  // namespace synth
