#pragma once
// Measurements the synth tests make on rendered samples.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace synth_test {

inline float peakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Sign changes in [from, to): twice the frequency of a plain tone, per window.
inline int zeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
    }
    return count;
}

// The mean size of a step from one sample to the next.
inline double meanStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return sum / static_cast<double>(s.size() - 1);
}

// The step at the loop's seam, from the last sample back to the first.
inline double seamStep(const std::vector<float>& s) { return std::fabs(s.front() - s.back()); }

// The mean step over the 64 samples either side of the seam: what the seam step should look
// like if the loop joins up.
inline double stepsBesideSeam(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i <= 64; ++i) sum += std::fabs(s[i] - s[i - 1]) + std::fabs(s[s.size() - i] - s[s.size() - i - 1]);
    return sum / 128;
}

inline double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The repository's assets/sounds/ folder: from the build when it says, else found from this
// file's place in tests/synth/.
inline std::filesystem::path soundsDir() {
#ifdef ZEPPIK_ASSETS_DIR
    return std::filesystem::path(ZEPPIK_ASSETS_DIR) / "sounds";
#else
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "sounds";
#endif
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string readSound(const std::string& file) { return readFile(soundsDir() / file); }

}  // namespace synth_test
