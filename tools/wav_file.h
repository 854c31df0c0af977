#pragma once
#include <string>
#include <vector>

namespace sound_levels {

// Writes mono samples (full scale 1, clamped) as 16-bit PCM at 44100 Hz.
void writeWav(const std::string& path, const std::vector<float>& samples);

}  // namespace sound_levels
