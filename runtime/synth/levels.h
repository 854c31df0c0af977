#pragma once
#include <cstddef>
#include <vector>

namespace synth {

// Headroom: many sounds play at once, so no single one may come near full scale.
inline constexpr float kEffectPeak = 0.5f;
inline constexpr float kMusicPeak = 0.4f;

// Scales the samples so that their largest magnitude is `peak` (silence stays silence).
void normalisePeak(std::vector<float>& samples, float peak);

// Removes any constant offset. The mean of a loop is its offset exactly, and taking it away
// leaves the loop seamless.
void removeOffset(std::vector<float>& loop);

}  // namespace synth
