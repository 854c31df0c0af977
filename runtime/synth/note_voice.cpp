#include "runtime/synth/note_voice.h"

#include <algorithm>
#include <cmath>

#include "runtime/synth/synth.h"
#include "runtime/synth/waves.h"

namespace synth {
namespace {

constexpr int kBlockInt = static_cast<int>(kBlock);  // int loops: a size_t to float cast does not vectorise
// Notes never start or stop abruptly, so no envelope can click.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.008;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSampleRate)));
}

// Writes (or, with Add, adds) gain * wave(phase) over one block; the phase is worked out from
// the block's start for every sample, so there is no sample-to-sample dependency.
template <bool Add, class WaveAt>
void addBlock(float* __restrict out, float phase, float inc, float gain, WaveAt waveAt) {
    for (int k = 0; k < kBlockInt; ++k) {
        const float s = gain * waveAt(wrapPhase(phase + static_cast<float>(k) * inc));
        if constexpr (Add) out[k] += s;
        else out[k] = s;
    }
}

// True when no sample of the block lies within two steps of a jump at phase 0, so the
// band-limiting corrections would all be zero.
bool clearOfJump(float phase, float inc) {
    return phase > 2.0f * inc && phase + static_cast<float>(kBlock + 2) * inc < 1.0f;
}

template <bool Add>
void oscillatorBlock(Wave wave, float* out, float phase, float inc, float duty, float gain) {
    const float invInc = 1.0f / inc;
    switch (wave) {
        case Wave::Square:
            if (clearOfJump(phase, inc) && clearOfJump(wrapPhase(phase + 1.0f - duty), inc)) {
                addBlock<Add>(out, phase, inc, gain, [=](float p) { return keepIf(p < duty, 2.0f) - 1.0f; });
            } else {
                addBlock<Add>(out, phase, inc, gain, [=](float p) { return squareSample(p, inc, invInc, duty); });
            }
            break;
        case Wave::Saw:
            if (clearOfJump(phase, inc)) {
                addBlock<Add>(out, phase, inc, gain, [](float p) { return 2.0f * p - 1.0f; });
            } else {
                addBlock<Add>(out, phase, inc, gain, [=](float p) { return sawSample(p, inc, invInc); });
            }
            break;
        case Wave::Triangle: addBlock<Add>(out, phase, inc, gain, triangleSample); break;
        case Wave::Sine: addBlock<Add>(out, phase, inc, gain, sinCycle); break;
        case Wave::Noise: break;
    }
}

// ADSR: attack to 1, decay to the sustain level, hold until the gate closes, then release to 0.
// The decay and release curves ease out, so notes fade without a corner. A block takes the
// straight line between the levels at its two ends (1.5 ms apart: no ear can tell).
class Envelope {
public:
    Envelope(const Instrument& ins, std::size_t gate, std::size_t release) {
        attackEnd_ = static_cast<double>(std::max<std::size_t>(1, samplesFor(std::max(ins.attack, kMinAttack))));
        decayLength_ = static_cast<double>(std::max<std::size_t>(1, samplesFor(ins.decay)));
        sustain_ = ins.sustain;
        gate_ = static_cast<double>(gate);
        release_ = static_cast<double>(release);
        fromLevel_ = held(gate_);
    }

    // The level at sample i of the note.
    float level(double i) const {
        if (i < gate_) return static_cast<float>(held(i));
        const double r = 1.0 - std::min(1.0, (i - gate_) / release_);
        return static_cast<float>(fromLevel_ * r * r);
    }

private:
    double held(double i) const {
        if (i < attackEnd_) return i / attackEnd_;
        const double d = 1.0 - std::min(1.0, (i - attackEnd_) / decayLength_);
        return sustain_ + (1.0 - sustain_) * d * d;
    }

    double attackEnd_, decayLength_, sustain_, gate_, release_, fromLevel_;
};

// dst[k] += src[k] * (level + k * slope) over one block.
void addRamped(float* __restrict dst, const float* __restrict src, float level, float slope) {
    for (int k = 0; k < kBlockInt; ++k) dst[k] += src[k] * (level + static_cast<float>(k) * slope);
}

}  // namespace

void addScaled(float* __restrict dst, const float* __restrict src, std::size_t n, float gain) {
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        for (int k = 0; k < kBlockInt; ++k) dst[i + k] += gain * src[i + k];
    }
    for (; i < n; ++i) dst[i] += gain * src[i];
}

void addNote(const Instrument& ins, double freq, std::size_t gate, std::uint32_t seed,
             std::vector<float>& loop, std::size_t start, float gain) {
    const std::size_t release = std::max<std::size_t>(1, samplesFor(std::max(ins.release, kMinRelease)));
    const std::size_t total = gate + release;
    const Envelope envelope(ins, gate, release);

    PitchedNoise noise(seed);
    const float noiseInc = static_cast<float>(freq / kSampleRate);
    const bool chorus = ins.detune > 0;
    const double spread = chorus ? std::exp2(ins.detune / 2400.0) : 1.0;
    const float incs[2] = {static_cast<float>(freq / spread / kSampleRate),
                           static_cast<float>(freq * spread / kSampleRate)};
    float phases[2] = {0.0f, 0.3f};
    const int oscillators = chorus ? 2 : 1;
    const float oscGain = chorus ? 0.6f : 1.0f;
    const float duty = static_cast<float>(std::clamp(ins.duty, 0.02, 0.98));
    const double vibratoOctaves = ins.vibrato / 1200.0;
    const float vibratoStep = static_cast<float>(ins.vibratoRate * kBlock / kSampleRate);

    float block[kBlock];
    const std::size_t size = loop.size();
    std::size_t pos = start % size;  // where the block lands in the loop
    for (std::size_t first = 0; first < total; first += kBlock) {
        const float from = gain * envelope.level(static_cast<double>(first));
        const float to = gain * envelope.level(static_cast<double>(first + kBlock));
        const bool silent = from == 0.0f && to == 0.0f;  // a plucked note waiting for its release

        if (ins.wave == Wave::Noise) {
            for (float& s : block) s = noise.sample(noiseInc);
        } else {
            float bend = 1.0f;
            if (ins.vibrato > 0) {
                const float lfo = sinCycle(vibratoStep * static_cast<float>(first / kBlock));
                bend = static_cast<float>(std::exp2(vibratoOctaves * lfo));
            }
            for (int o = 0; o < oscillators; ++o) {
                const float inc = incs[o] * bend;
                if (silent) {
                } else if (o == 0) {
                    oscillatorBlock<false>(ins.wave, block, phases[o], inc, duty, oscGain);
                } else {
                    oscillatorBlock<true>(ins.wave, block, phases[o], inc, duty, oscGain);
                }
                phases[o] = wrapPhase(phases[o] + static_cast<float>(kBlock) * inc);
            }
        }

        const float slope = (to - from) / static_cast<float>(kBlock);
        const std::size_t count = std::min(kBlock, total - first);
        if (silent) {
        } else if (count == kBlock && pos + kBlock <= size) {
            addRamped(loop.data() + pos, block, from, slope);
        } else {  // the note's last block, or one that straddles the loop's end
            for (std::size_t k = 0; k < count; ++k) {
                loop[(pos + k) % size] += block[k] * (from + static_cast<float>(k) * slope);
            }
        }
        pos += kBlock;
        if (pos >= size) pos -= size;  // a loop lasts at least a second: one wrap at most
    }
}

}  // namespace synth
