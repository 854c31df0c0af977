#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace synth {

// Runs a processor with run(in, out, n) over a loop in place, as if the loop had been playing
// forever: it first runs over the loop's last `warmup` samples (wrapping as often as needed)
// and discards that output, so the tails at the end carry over into the start.
template <class Processor>
void processLoop(std::vector<float>& loop, std::size_t warmup, Processor& processor) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    float discarded[1024];
    std::size_t index = (n - warmup % n) % n;
    while (warmup > 0) {
        const std::size_t chunk = std::min({warmup, n - index, std::size(discarded)});
        processor.run(loop.data() + index, discarded, chunk);
        warmup -= chunk;
        index += chunk;
        if (index == n) index = 0;
    }
    processor.run(loop.data(), loop.data(), n);
}

// A delay line that feeds back through a gentle two-tap low-pass, so every pass comes back a
// little darker. Its line holds one sample more than the delay, plus a copy of its first
// sample at the end, so a run of samples up to the line's end reads and writes contiguously
// (the loops vectorise).
class DampedDelay {
public:
    DampedDelay(std::size_t delay, float feedback, float damping);
    // Samples that can be run before the line wraps.
    std::size_t room() const { return length_ - index_; }
    // out[k] = what comes back after the delay (or +=, with add); in[k] goes in. n <= room();
    // in and out must not overlap.
    void run(const float* in, float* out, std::size_t n, bool add);

private:
    std::vector<float> line_;
    std::size_t length_;
    std::size_t index_ = 0;
    float feedback_, near_, far_;
};

// A soft repeating echo: each repeat quieter and darker than the last. Writes only the echoes.
class Echo {
public:
    Echo(std::size_t delaySamples, float feedback);
    void run(const float* in, float* out, std::size_t n);

private:
    DampedDelay line_;
};

// A small mono reverb: parallel damped combs into a chain of allpasses. Writes the wet signal.
class Reverb {
public:
    static constexpr int kCombs = 6;
    static constexpr int kAllpasses = 3;

    // size: 0 a small room .. 1 a long hall; rate: samples per second it runs at.
    Reverb(float size, float rate);
    void run(const float* in, float* out, std::size_t n);
    // Seconds until the tail has fallen by 60 dB.
    float decaySeconds() const { return decaySeconds_; }

private:
    struct Allpass {
        std::vector<float> line;
        std::size_t index = 0;
    };
    std::vector<DampedDelay> combs_;
    std::vector<Allpass> allpasses_;
    float decaySeconds_;
};

}  // namespace synth
