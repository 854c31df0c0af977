#include "runtime/synth/space_fx.h"

#include <cmath>

namespace synth {
namespace {

constexpr std::size_t kSpan = 64;  // samples per inner loop, at most
constexpr int kSpanInt = static_cast<int>(kSpan);

std::size_t samplesFor(float ms, float rate) {
    return static_cast<std::size_t>(std::max(2L, std::lround(ms * 0.001f * rate)));
}

// Comb and allpass lengths in ms, unrelated to each other so their echoes do not pile up.
constexpr float kCombMs[Reverb::kCombs] = {31.3f, 36.7f, 41.1f, 43.9f, 47.3f, 53.9f};
constexpr float kAllpassMs[Reverb::kAllpasses] = {8.9f, 5.3f, 3.1f};  // > 64 samples even at half rate
constexpr float kAllpassGain = 0.6f;
constexpr float kCombDamping = 0.3f;  // how much of each comb pass is smoothed away
constexpr float kEchoDamping = 0.4f;

}  // namespace

DampedDelay::DampedDelay(std::size_t delay, float feedback, float damping)
    : line_(std::max<std::size_t>(delay, 1) + 2, 0.0f),
      length_(std::max<std::size_t>(delay, 1) + 1),
      feedback_(feedback),
      near_(1.0f - damping),
      far_(damping) {}

void DampedDelay::run(const float* __restrict in, float* __restrict out, std::size_t n, bool add) {
    // line_[index_] holds the input of length_ samples ago, line_[index_ + 1] that of
    // length_ - 1 = delay samples ago.
    float* line = line_.data() + index_;
    const float near = near_, far = far_, feedback = feedback_;  // locals: the line cannot alias them
    auto step = [=](std::size_t k) {
        const float back = near * line[k + 1] + far * line[k];
        line[k] = in[k] + feedback * back;
        return back;
    };
    std::size_t k = 0;
    if (index_ == 0 && n > 0) {  // writing the first sample: refresh its copy at once
        const float back = step(0);
        out[0] = add ? out[0] + back : back;
        line_[length_] = line_[0];
        k = 1;
    }
    if (add) {
        for (; k + kSpan <= n; k += kSpan) {
            for (int j = 0; j < kSpanInt; ++j) out[k + j] += step(k + j);
        }
        for (; k < n; ++k) out[k] += step(k);
    } else {
        for (; k + kSpan <= n; k += kSpan) {
            for (int j = 0; j < kSpanInt; ++j) out[k + j] = step(k + j);
        }
        for (; k < n; ++k) out[k] = step(k);
    }
    index_ += n;
    if (index_ == length_) index_ = 0;
}

Echo::Echo(std::size_t delaySamples, float feedback) : line_(delaySamples, feedback, kEchoDamping) {}

void Echo::run(const float* in, float* out, std::size_t n) {
    // The delay line reads its input through a restrict pointer, and processLoop runs in
    // place: each piece of input is copied out first.
    constexpr std::size_t kChunk = 1024;
    float input[kChunk];
    while (n > 0) {
        const std::size_t span = std::min({n, line_.room(), kChunk});
        std::copy(in, in + span, input);
        line_.run(input, out, span, false);
        in += span;
        out += span;
        n -= span;
    }
}

Reverb::Reverb(float size, float rate) : decaySeconds_(0.8f + 5.2f * size) {
    for (const float ms : kCombMs) {
        const float feedback = std::pow(10.0f, -3.0f * ms * 0.001f / decaySeconds_);
        combs_.emplace_back(samplesFor(ms, rate), feedback, kCombDamping);
    }
    for (const float ms : kAllpassMs) allpasses_.push_back(Allpass{std::vector<float>(samplesFor(ms, rate), 0.0f), 0});
}

// Each line runs over a whole chunk at a time, split only where that line wraps.
void Reverb::run(const float* in, float* out, std::size_t n) {
    constexpr std::size_t kChunk = 1024;
    float sum[kChunk];
    while (n > 0) {
        const std::size_t chunk = std::min(n, kChunk);
        std::fill(sum, sum + chunk, 0.0f);
        for (DampedDelay& comb : combs_) {
            for (std::size_t done = 0; done < chunk;) {
                const std::size_t span = std::min(chunk - done, comb.room());
                comb.run(in + done, sum + done, span, true);
                done += span;
            }
        }
        for (std::size_t k = 0; k < chunk; ++k) sum[k] *= 1.0f / kCombs;  // chunk: mostly 1024
        for (Allpass& a : allpasses_) {
            float* line = a.line.data();
            const std::size_t length = a.line.size();
            std::size_t index = a.index;
            auto step = [&](float* slot, float& x) {
                const float delayed = *slot;
                const float w = x + kAllpassGain * delayed;
                *slot = w;
                x = delayed - kAllpassGain * w;
            };
            for (std::size_t k = 0; k < chunk;) {
                if (length - index >= kSpan && chunk - k >= kSpan) {
                    float* __restrict slots = line + index;
                    float* __restrict xs = sum + k;
                    for (int j = 0; j < kSpanInt; ++j) step(slots + j, xs[j]);
                    index += kSpan;
                    k += kSpan;
                } else {
                    step(line + index, sum[k]);
                    ++index;
                    ++k;
                }
                if (index == length) index = 0;
            }
            a.index = index;
        }
        std::copy(sum, sum + chunk, out);
        in += chunk;
        out += chunk;
        n -= chunk;
    }
}

}  // namespace synth
