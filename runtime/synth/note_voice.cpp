#include "runtime/synth/note_voice.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "runtime/synth/waves.h"

namespace synth {
namespace {

constexpr int kBlockInt = static_cast<int>(kBlock);  // int loops: a size_t to float cast does not vectorise
// Notes never start or stop abruptly, so no envelope can click.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.008;

std::size_t samplesFor(double seconds, double rate) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * rate)));
}

// One oscillator over one block: its phase at the block's start and its step per sample.
struct Osc {
    float phase, inc, invInc;
};

// Wave shapes, each a call per sample on a phase in [0, 1).
struct SawShape {
    float operator()(float p, float inc, float invInc) const { return sawSample(p, inc, invInc); }
};
struct PlainSawShape {  // where no sample of the block is near the jump
    float operator()(float p, float, float) const { return 2.0f * p - 1.0f; }
};
struct SquareShape {
    float duty;
    float operator()(float p, float inc, float invInc) const { return squareSample(p, inc, invInc, duty); }
};
struct PlainSquareShape {
    float duty;
    float operator()(float p, float, float) const { return plainSquare(p, duty); }
};
struct TriangleShape {
    float operator()(float p, float, float) const { return triangleSample(p); }
};
struct SineShape {
    float operator()(float p, float, float) const { return sinCycle(p); }
};
struct NoShape {};

// True when no sample of the block lies within two steps of a jump at phase 0, so the
// band-limiting corrections would all be zero.
bool clearOfJump(float phase, float inc) {
    return phase > 2.0f * inc && phase + static_cast<float>(kBlock + 2) * inc < 1.0f;
}

// Calls use(shape) with the cheapest shape that draws this oscillator's block exactly.
template <class Use>
void withShape(Wave wave, const Osc& o, float duty, Use&& use) {
    switch (wave) {
        case Wave::Square:
            if (clearOfJump(o.phase, o.inc) && clearOfJump(wrapPhase(o.phase + 1.0f - duty), o.inc)) {
                use(PlainSquareShape{duty});
            } else {
                use(SquareShape{duty});
            }
            break;
        case Wave::Saw:
            if (clearOfJump(o.phase, o.inc)) use(PlainSawShape{});
            else use(SawShape{});
            break;
        case Wave::Triangle: use(TriangleShape{}); break;
        case Wave::Sine: use(SineShape{}); break;
        case Wave::Noise: break;
    }
}

// dst[k] += (wave a + wave b)[k] * (level + k * slope) over one block. The phase is worked out
// from the block's start for every sample, so the loop has no sample-to-sample dependency.
template <class ShapeA, class ShapeB>
void addShapes(float* __restrict dst, Osc a, Osc b, ShapeA shapeA, ShapeB shapeB, float level, float slope) {
    // Plain locals: loaded through a pointer, the compiler would reload them every sample.
    const float aPhase = a.phase, aInc = a.inc, aInv = a.invInc;
    const float bPhase = b.phase, bInc = b.inc, bInv = b.invInc;
    for (int k = 0; k < kBlockInt; ++k) {
        const auto at = static_cast<float>(k);
        float s = shapeA(wrapPhase(aPhase + at * aInc), aInc, aInv);
        if constexpr (!std::is_same_v<ShapeB, NoShape>) s += shapeB(wrapPhase(bPhase + at * bInc), bInc, bInv);
        dst[k] += s * (level + at * slope);
    }
}

// ADSR: attack to 1, decay to the sustain level, hold until the gate closes, then release to 0.
// The decay and release curves ease out, so notes fade without a corner. A block takes the
// straight line between the levels at its two ends (1.5 or 3 ms apart: no ear can tell).
class Envelope {
public:
    Envelope(const Instrument& ins, std::size_t gate, std::size_t release, double rate) {
        attackEnd_ = static_cast<double>(std::max<std::size_t>(1, samplesFor(std::max(ins.attack, kMinAttack), rate)));
        decayLength_ = static_cast<double>(std::max<std::size_t>(1, samplesFor(ins.decay, rate)));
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

// loop[pos + k] += src[k] for count samples, wrapping round the loop.
void addWrapped(std::vector<float>& loop, std::size_t pos, const float* src, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) loop[(pos + k) % loop.size()] += src[k];
}

}  // namespace

void addScaled(float* __restrict dst, const float* __restrict src, std::size_t n, float gain) {
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        for (int k = 0; k < kBlockInt; ++k) dst[i + k] += gain * src[i + k];
    }
    for (; i < n; ++i) dst[i] += gain * src[i];
}

void addNote(const Instrument& ins, double freq, double rate, std::size_t gate, std::uint32_t seed,
             std::vector<float>& loop, std::size_t start, float gain) {
    const std::size_t release = std::max<std::size_t>(1, samplesFor(std::max(ins.release, kMinRelease), rate));
    const std::size_t total = gate + release;
    const Envelope envelope(ins, gate, release, rate);

    PitchedNoise noise(seed);
    const float noiseInc = static_cast<float>(freq / rate);
    const bool chorus = ins.detune > 0;
    const double spread = chorus ? std::exp2(ins.detune / 2400.0) : 1.0;
    const float incs[2] = {static_cast<float>(std::min(freq / spread / rate, 0.45)),
                           static_cast<float>(std::min(freq * spread / rate, 0.45))};
    float phases[2] = {0.0f, 0.3f};
    const float oscGain = chorus ? 0.6f : 1.0f;
    const float duty = static_cast<float>(std::clamp(ins.duty, 0.02, 0.98));
    const double vibratoOctaves = ins.vibrato / 1200.0;
    const float vibratoStep = static_cast<float>(ins.vibratoRate * kBlock / rate);

    float block[kBlock];
    const std::size_t size = loop.size();
    std::size_t pos = start % size;  // where the block lands in the loop
    for (std::size_t first = 0; first < total; first += kBlock) {
        const float from = gain * envelope.level(static_cast<double>(first));
        const float to = gain * envelope.level(static_cast<double>(first + kBlock));
        const float slope = (to - from) / static_cast<float>(kBlock);
        const std::size_t count = std::min(kBlock, total - first);
        // Most blocks are drawn straight into the loop; the note's last block, or one that
        // straddles the loop's end, goes through a local block.
        const bool direct = count == kBlock && pos + kBlock <= size;
        float* dst = direct ? loop.data() + pos : block;
        if (!direct) std::fill(block, block + kBlock, 0.0f);
        const bool silent = from == 0.0f && to == 0.0f;  // a plucked note waiting for its release

        if (ins.wave == Wave::Noise) {
            float noiseBlock[kBlock];
            for (float& x : noiseBlock) x = noise.sample(noiseInc);
            addRamped(dst, noiseBlock, from, slope);
        } else {
            float bend = 1.0f;
            if (ins.vibrato > 0) {
                const float lfo = sinCycle(vibratoStep * static_cast<float>(first / kBlock));
                bend = static_cast<float>(std::exp2(vibratoOctaves * lfo));
            }
            const Osc a{phases[0], incs[0] * bend, 1.0f / (incs[0] * bend)};
            const Osc b{phases[1], incs[1] * bend, 1.0f / (incs[1] * bend)};
            if (!silent) {
                withShape(ins.wave, a, duty, [&](auto shapeA) {
                    if (!chorus) {
                        addShapes(dst, a, b, shapeA, NoShape{}, from, slope);
                    } else {
                        withShape(ins.wave, b, duty, [&](auto shapeB) {
                            addShapes(dst, a, b, shapeA, shapeB, from * oscGain, slope * oscGain);
                        });
                    }
                });
            }
            phases[0] = wrapPhase(a.phase + static_cast<float>(kBlock) * a.inc);
            phases[1] = wrapPhase(b.phase + static_cast<float>(kBlock) * b.inc);
        }
        if (!direct) addWrapped(loop, pos, block, count);

        pos += kBlock;
        if (pos >= size) pos -= size;  // a loop lasts at least a second: one wrap at most
    }
}

}  // namespace synth
