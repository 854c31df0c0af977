#pragma once
#include <cstddef>
#include <vector>

namespace synth {

// Headroom: many sounds play at once, so no single one may come near full scale.
inline constexpr float kEffectPeak = 0.5f;
inline constexpr float kMusicPeak = 0.4f;

// Scales the samples so that their largest magnitude is `peak` (silence stays silence).
void normalisePeak(std::vector<float>& samples, float peak);

// How loud a sound still is at each step of `step` samples from its start: the most energy
// that any `window` samples from there on hold, over the most that any window of it holds. 1
// until its loudest moment has passed, then falling to 0 at its end; one value per step.
std::vector<float> loudnessLeft(const std::vector<float>& samples, std::size_t step, std::size_t window);

// Removes any constant offset. The mean of a loop is its offset exactly, and taking it away
// leaves the loop seamless.
void removeOffset(std::vector<float>& loop);

}  // namespace synth
