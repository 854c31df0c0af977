/*
 * Applies a fixed makeup to 16-bit stereo and turns it down above a threshold, carrying the gain
 * from one process call to the next so that a stream can arrive in pieces.
 */
#include "runtime/synth/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace synth {

SoftLimiter::SoftLimiter(float makeup, float threshold, float ceiling, float releaseSeconds, float rate)
    : makeup_(makeup),
      threshold_(threshold),
      ceiling_(ceiling),
      recover_(1.0f - std::exp(-1.0f / (releaseSeconds * rate))) {}

float SoftLimiter::curve(float level) const {
    if (level <= threshold_) return level;
    const float room = ceiling_ - threshold_;
    // tanh starts with slope 1, so the knee leaves the straight line without a corner.
    return threshold_ + room * std::tanh((level - threshold_) / room);
}

void SoftLimiter::process(std::int16_t* stereo, std::size_t frames) {
    constexpr float kFull = 32768.0f;
    float gain = gain_;
    for (std::size_t i = 0; i < frames; ++i) {
        const float l = stereo[2 * i] * makeup_, r = stereo[2 * i + 1] * makeup_;
        const float level = std::max(std::fabs(l), std::fabs(r)) / kFull;
        const float wanted = level > threshold_ ? curve(level) / level : 1.0f;
        // A lower wanted gain applies at once; otherwise each frame closes a recover_ share of the
        // gap to 1, never exceeding wanted.
        gain = std::min(wanted, gain + (1.0f - gain) * recover_);
        stereo[2 * i] = static_cast<std::int16_t>(std::clamp(std::lround(l * gain), -32768L, 32767L));
        stereo[2 * i + 1] = static_cast<std::int16_t>(std::clamp(std::lround(r * gain), -32768L, 32767L));
    }
    gain_ = gain;
}

}  // namespace synth
