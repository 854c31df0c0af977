/*
 * Glides a gain towards a target, one step per frame, with the position, target and step held in
 * atomics shared between the thread that asks and the one that plays.
 */
#include "runtime/synth/fader.h"

#include <algorithm>
#include <cmath>

namespace synth {

void Fader::reset(bool silent) {
    const float at = silent ? 0.0f : 1.0f;
    position_.store(at);
    target_.store(at);
    step_.store(0.0f);
}

void Fader::fadeTo(float target, float seconds, float rate) {
    // The step is sized for the whole way, so a 2 second fade from position 0.5 to 0 takes 1
    // second. Under one frame it becomes a single jump.
    step_.store(1.0f / std::max(1.0f, seconds * rate));
    target_.store(target);
}

void Fader::process(std::int16_t* stereo, std::size_t frames) {
    float p = position_.load(std::memory_order_relaxed);
    const float target = target_.load(std::memory_order_relaxed);
    if (p == target && p == 1.0f) return;
    const float step = step_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < frames; ++i) {
        // The clamp lands exactly on the target, which the equality tests here and in silent()
        // depend on.
        if (p < target) p = std::min(target, p + step);
        else if (p > target) p = std::max(target, p - step);
        const float gain = p * p;
        stereo[2 * i] = static_cast<std::int16_t>(std::lround(stereo[2 * i] * gain));
        stereo[2 * i + 1] = static_cast<std::int16_t>(std::lround(stereo[2 * i + 1] * gain));
    }
    position_.store(p, std::memory_order_relaxed);
}

bool Fader::silent() const { return position_.load() == 0.0f && target_.load() == 0.0f; }

float Fader::level() const {
    const float p = position_.load();
    return p * p;
}

}  // namespace synth
