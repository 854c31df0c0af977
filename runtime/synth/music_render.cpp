#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>

#include "runtime/synth/bus_filter.h"
#include "runtime/synth/levels.h"
#include "runtime/synth/note_voice.h"
#include "runtime/synth/notes.h"
#include "runtime/synth/space_fx.h"
#include "runtime/synth/synth.h"

namespace synth {
namespace {

constexpr double kTailFloor = 1e-3;  // -60 dB: where an echo or reverb tail counts as gone

// Dark sounds are worked out at half the sample rate, for half the work: the echoes and the
// room (their repeats are low-passed), and instruments low-passed at or below this.
constexpr double kHalfRate = kSampleRate / 2.0;
constexpr double kHalfRateLowpass = 4000;

std::size_t samplesAt(double seconds, double rate) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * rate)));
}

void addInto(std::vector<float>& dst, const std::vector<float>& src, float gain) {
    addScaled(dst.data(), src.data(), dst.size(), gain);
}

// Adds a half-rate loop into a full-rate one, scaled by gain. Half-rate sample j stands for
// full-rate samples 2j and 2j+1: each takes three quarters of it and a quarter of its
// neighbour on that side, wrapping round the loop.
// One block of addUpsampled, away from the loop's ends. (restrict is honoured on parameters.)
void upsampleBlock(float* __restrict out, const float* __restrict in, std::size_t j, float near, float far) {
    for (int k = 0; k < static_cast<int>(kBlock); ++k) {
        const std::size_t m = j + static_cast<std::size_t>(k);
        out[2 * m] += near * in[m] + far * in[m - 1];
        out[2 * m + 1] += near * in[m] + far * in[m + 1];
    }
}

void addUpsampled(std::vector<float>& full, const std::vector<float>& half, float gain) {
    const std::size_t n = half.size();
    const float near = 0.75f * gain, far = 0.25f * gain;
    auto pairAt = [&](std::size_t j, float before, float after) {
        full[2 * j] += near * half[j] + far * before;
        full[2 * j + 1] += near * half[j] + far * after;
    };
    pairAt(0, half[n - 1], half[n > 1 ? 1 : 0]);
    std::size_t j = 1;
    for (; j + kBlock + 1 < n; j += kBlock) upsampleBlock(full.data(), half.data(), j, near, far);
    for (; j + 1 < n; ++j) pairAt(j, half[j - 1], half[j + 1]);
    if (n > 1) pairAt(n - 1, half[n - 2], half[0]);
}

void halveBlock(float* __restrict out, const float* __restrict in, std::size_t j) {
    for (int k = 0; k < static_cast<int>(kBlock); ++k) {
        const std::size_t m = j + static_cast<std::size_t>(k);
        out[m] = 0.5f * (in[2 * m] + in[2 * m + 1]);
    }
}

std::vector<float> halved(const std::vector<float>& full) {
    std::vector<float> half(full.size() / 2);
    std::size_t j = 0;
    for (; j + kBlock <= half.size(); j += kBlock) halveBlock(half.data(), full.data(), j);
    for (; j < half.size(); ++j) half[j] = 0.5f * (full[2 * j] + full[2 * j + 1]);
    return half;
}

bool hasFilter(const Instrument& ins) { return ins.lowpass < 22050 || ins.highpass > 0; }

// Every note that tracks give this instrument, into `out` (a loop at `rate`).
void addNotes(const Score& score, int instrument, double rate, float gain, std::vector<float>& out,
              std::uint32_t& seed) {
    const Instrument& ins = score.instruments[static_cast<std::size_t>(instrument)];
    const double samplesPerBeat = 60.0 * rate / score.tempo;
    for (const Track& track : score.tracks) {
        if (track.instrument != instrument) continue;
        const auto passes = static_cast<int>(std::lround(score.beats / track.beats));
        for (int pass = 0; pass < passes; ++pass) {
            for (const ScoreNote& note : track.notes) {
                const double beat = pass * track.beats + note.beat;
                const auto start = static_cast<std::size_t>(std::lround(beat * samplesPerBeat));
                const std::size_t gate = std::max<std::size_t>(1, samplesAt(note.beats * 60.0 / score.tempo, rate));
                seed = seed * 747796405u + 2891336453u;  // each note its own fixed noise
                addNote(ins, noteFrequency(note.midi + track.transpose), rate, gate, seed, out, start,
                        gain * static_cast<float>(track.volume));
            }
        }
    }
}

double echoSeconds(const Score& score) { return score.echo * 60.0 / score.tempo; }

// How long the echoes ring on: that much of the loop's end is played in before its start.
std::size_t echoTail(const Score& score) {
    const double repeats = score.echoFeedback > 0 ? std::log(kTailFloor) / std::log(score.echoFeedback) : 0.0;
    return samplesAt(echoSeconds(score) * (repeats + 1.0), kHalfRate);
}

// Turns a half-rate loop into its wet sound: echoes, then the room over the dry sound and
// its echoes, each wrapped round the loop.
void makeSpace(const Score& score, std::vector<float>& sound) {
    std::vector<float> wet;
    if (score.echo > 0 && score.echoMix > 0) {
        wet = sound;
        Echo echo(std::max<std::size_t>(1, samplesAt(echoSeconds(score), kHalfRate)),
                  static_cast<float>(score.echoFeedback));
        processLoop(wet, echoTail(score), echo);
        const auto mix = static_cast<float>(score.echoMix);
        for (float& s : wet) s *= mix;
        addInto(sound, wet, 1.0f);  // the room hears the echoes too
    }
    if (wet.empty()) wet.assign(sound.size(), 0.0f);
    if (score.reverb > 0) {
        Reverb reverb(static_cast<float>(score.reverbSize), static_cast<float>(kHalfRate));
        processLoop(sound, samplesAt(reverb.decaySeconds(), kHalfRate), reverb);
        addInto(wet, sound, static_cast<float>(score.reverb));
    }
    sound.swap(wet);
}

// One instrument's part of the loop: all its notes, filtered, at the rate it is worked out at.
struct Part {
    std::vector<float> sound;
    bool halfRate = false;
};

Part renderPart(const Score& score, std::size_t instrument, std::size_t loopN, std::uint32_t seed) {
    const Instrument& ins = score.instruments[instrument];
    const auto index = static_cast<int>(instrument);
    Part part;
    part.halfRate = hasFilter(ins) && ins.lowpass <= kHalfRateLowpass;
    const double rate = part.halfRate ? kHalfRate : kSampleRate;
    part.sound.assign(part.halfRate ? loopN / 2 : loopN, 0.0f);
    addNotes(score, index, rate, 1.0f, part.sound, seed);
    if (hasFilter(ins)) filterBus(ins, part.sound, static_cast<float>(rate));
    return part;
}

// The noise seed each instrument starts from: the seeds run on from note to note through the
// instruments in order, so each instrument can be worked out on its own.
std::vector<std::uint32_t> partSeeds(const Score& score) {
    std::vector<std::uint32_t> seeds;
    std::uint32_t seed = 0x9E3779B9u;
    for (std::size_t i = 0; i < score.instruments.size(); ++i) {
        seeds.push_back(seed);
        for (const Track& track : score.tracks) {
            if (track.instrument != static_cast<int>(i)) continue;
            const auto passes = static_cast<std::size_t>(std::lround(score.beats / track.beats));
            for (std::size_t n = 0; n < passes * track.notes.size(); ++n) seed = seed * 747796405u + 2891336453u;
        }
    }
    return seeds;
}

}  // namespace

void checkMusic(std::string_view score, std::string_view sourceName) { parseScore(score, sourceName); }

std::vector<float> renderMusic(std::string_view text, std::string_view sourceName) {
    const Score score = parseScore(text, sourceName);
    // An even length, so that half-rate parts fit it exactly (one sample is 23 us).
    const std::size_t loopN = std::max<std::size_t>(2, samplesAt(score.seconds() / 2.0, kSampleRate) * 2);

    // The instruments are worked out side by side, each on a thread of its own, and added in
    // their order, so the loop is the same whatever the threads do. Notes are written round
    // the loop, so the tails of the last ones sound at its start.
    const std::vector<std::uint32_t> seeds = partSeeds(score);
    std::vector<std::future<Part>> parts;
    for (std::size_t i = 0; i < score.instruments.size(); ++i)
        parts.push_back(std::async(std::launch::async, renderPart, std::cref(score), i, loopN, seeds[i]));
    std::vector<float> mix(loopN, 0.0f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part part = parts[i].get();
        const auto volume = static_cast<float>(score.instruments[i].volume);
        if (part.halfRate) addUpsampled(mix, part.sound, volume);
        else addInto(mix, part.sound, volume);
    }

    if ((score.echo > 0 && score.echoMix > 0) || score.reverb > 0) {
        std::vector<float> wet = halved(mix);
        makeSpace(score, wet);
        addUpsampled(mix, wet, 1.0f);
    }
    removeOffset(mix);
    normalisePeak(mix, kMusicPeak * static_cast<float>(score.volume));
    return mix;
}

}  // namespace synth
