/*
 * Measures and adjusts the level of whole sample buffers, keeping no state between calls. The two
 * in-place functions work through full rows of kRow samples, then finish the remainder one by one.
 * renderMusic removes the offset before it normalises, because shifting the samples afterwards
 * would move the peak off its target.
 */
#include "runtime/synth/levels.h"

#include <algorithm>
#include <cmath>

#include "runtime/synth/waves.h"

namespace synth {
namespace {

// Partial results are kept per lane of a fixed-width row, so the loops vectorise.
constexpr int kRow = 64;

}  // namespace

void normalisePeak(std::vector<float>& samples, float peak) {
    float lanes[kRow] = {};
    const std::size_t n = samples.size();
    std::size_t i = 0;
    for (; i + kRow <= n; i += kRow) {
        for (int k = 0; k < kRow; ++k) {
            const float v = std::fabs(samples[i + k]);
            lanes[k] += keepIf(v > lanes[k], v - lanes[k]);
        }
    }
    float largest = 0.0f;
    for (const float v : lanes) largest = v > largest ? v : largest;
    for (; i < n; ++i) largest = std::fabs(samples[i]) > largest ? std::fabs(samples[i]) : largest;
    // Silent or empty input leaves here, before the division by zero below.
    if (largest <= 0.0f) return;
    const float gain = peak / largest;
    i = 0;
    for (; i + kRow <= n; i += kRow) {
        for (int k = 0; k < kRow; ++k) samples[i + k] *= gain;
    }
    for (; i < n; ++i) samples[i] *= gain;
}

// `step` must not be zero. For samples {1, 2, 0, 1} with step and window 2, the window energies
// are 5 and 1, giving {1, 0.2}.
std::vector<float> loudnessLeft(const std::vector<float>& samples, std::size_t step, std::size_t window) {
    const std::size_t n = samples.size(), steps = (n + step - 1) / step;
    std::vector<double> sum(n + 1, 0.0);  // running energy, so that each window is one difference
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + double(samples[i]) * samples[i];
    std::vector<float> left(steps, 0.0f);
    double most = 0.0;
    // Backwards, so that `most` already covers every later step's window; windows running past the
    // end are cut at n.
    for (std::size_t k = steps; k-- > 0;) {
        most = std::max(most, sum[std::min(n, k * step + window)] - sum[k * step]);
        left[k] = float(most);
    }
    if (most > 0.0)
        for (float& v : left) v = float(v / most);
    return left;
}

void removeOffset(std::vector<float>& loop) {
    if (loop.empty()) return;
    double sum = 0.0;
    const std::size_t n = loop.size();
    std::size_t i = 0;
    for (; i + kRow <= n; i += kRow) {
        float row = 0.0f;
        for (int k = 0; k < kRow; ++k) row += loop[i + k];
        // Rows add up in float, but the running total is double, so a long loop loses little to
        // rounding.
        sum += row;
    }
    for (; i < n; ++i) sum += loop[i];
    const auto mean = static_cast<float>(sum / static_cast<double>(n));
    i = 0;
    for (; i + kRow <= n; i += kRow) {
        for (int k = 0; k < kRow; ++k) loop[i + k] -= mean;
    }
    for (; i < n; ++i) loop[i] -= mean;
}

}  // namespace synth
