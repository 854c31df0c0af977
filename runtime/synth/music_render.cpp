#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/synth/bus_filter.h"
#include "runtime/synth/levels.h"
#include "runtime/synth/note_voice.h"
#include "runtime/synth/notes.h"
#include "runtime/synth/space_fx.h"
#include "runtime/synth/synth.h"

namespace synth {
namespace {

constexpr double kTailFloor = 1e-3;  // -60 dB: where an echo or reverb tail counts as gone

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSampleRate)));
}

void addInto(std::vector<float>& dst, const std::vector<float>& src, float gain) {
    addScaled(dst.data(), src.data(), dst.size(), gain);
}

bool hasFilter(const Instrument& ins) { return ins.lowpass < 22050 || ins.highpass > 0; }

// Every note that tracks give this instrument, into `out` (the loop, or the instrument's bus).
void addNotes(const Score& score, int instrument, float gain, std::vector<float>& out, std::uint32_t& seed) {
    const Instrument& ins = score.instruments[static_cast<std::size_t>(instrument)];
    const double samplesPerBeat = 60.0 * kSampleRate / score.tempo;
    for (const Track& track : score.tracks) {
        if (track.instrument != instrument) continue;
        const auto passes = static_cast<int>(std::lround(score.beats / track.beats));
        for (int pass = 0; pass < passes; ++pass) {
            for (const ScoreNote& note : track.notes) {
                const double beat = pass * track.beats + note.beat;
                const auto start = static_cast<std::size_t>(std::lround(beat * samplesPerBeat));
                const std::size_t gate = std::max<std::size_t>(1, samplesFor(note.beats * 60.0 / score.tempo));
                seed = seed * 747796405u + 2891336453u;  // each note its own fixed noise
                addNote(ins, noteFrequency(note.midi + track.transpose), gate, seed, out, start,
                        gain * static_cast<float>(track.volume));
            }
        }
    }
}

double echoSeconds(const Score& score) { return score.echo * 60.0 / score.tempo; }

// The echoes and the room, worked out at half the sample rate: both are dark (their repeats
// are low-passed), and this halves the largest cost of a score.
constexpr int kSpaceRate = kSampleRate / 2;

std::size_t spaceSamples(double seconds) {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSpaceRate)));
}

// How long the echoes ring on: that much of the loop's end is played in before its start.
std::size_t echoTail(const Score& score) {
    const double repeats = score.echoFeedback > 0 ? std::log(kTailFloor) / std::log(score.echoFeedback) : 0.0;
    return spaceSamples(echoSeconds(score) * (repeats + 1.0));
}

// Turns a half-rate loop into its wet sound: echoes, then the room over the dry sound and
// its echoes, each wrapped round the loop.
void makeSpace(const Score& score, std::vector<float>& sound) {
    std::vector<float> wet(sound.size(), 0.0f);
    if (score.echo > 0 && score.echoMix > 0) {
        wet = sound;
        Echo echo(std::max<std::size_t>(1, spaceSamples(echoSeconds(score))), static_cast<float>(score.echoFeedback));
        processLoop(wet, echoTail(score), echo);
        const auto mix = static_cast<float>(score.echoMix);
        for (float& s : wet) s *= mix;
        addInto(sound, wet, 1.0f);  // the room hears the echoes too
    }
    if (score.reverb > 0) {
        Reverb reverb(static_cast<float>(score.reverbSize), static_cast<float>(kSpaceRate));
        processLoop(sound, spaceSamples(reverb.decaySeconds()), reverb);
        addInto(wet, sound, static_cast<float>(score.reverb));
    }
    sound.swap(wet);
}

// Adds echo and reverb to the loop. A loop of odd length has no half-rate twin; its length
// is made even by the renderer.
void addSpace(const Score& score, std::vector<float>& mix) {
    if ((score.echo <= 0 || score.echoMix <= 0) && score.reverb <= 0) return;
    const std::size_t half = mix.size() / 2;
    std::vector<float> wet(half);
    for (std::size_t j = 0; j < half; ++j) wet[j] = 0.5f * (mix[2 * j] + mix[2 * j + 1]);
    makeSpace(score, wet);
    // Half-rate sample j sits between full-rate samples 2j and 2j+1: interpolate, wrapping.
    auto addPair = [&](std::size_t j, float before, float after) {
        mix[2 * j] += 0.75f * wet[j] + 0.25f * before;
        mix[2 * j + 1] += 0.75f * wet[j] + 0.25f * after;
    };
    addPair(0, wet[half - 1], wet[half > 1 ? 1 : 0]);
    for (std::size_t j = 1; j + 1 < half; ++j) addPair(j, wet[j - 1], wet[j + 1]);
    if (half > 1) addPair(half - 1, wet[half - 2], wet[0]);
}

}  // namespace

void checkMusic(std::string_view score, std::string_view sourceName) { parseScore(score, sourceName); }

std::vector<float> renderMusic(std::string_view text, std::string_view sourceName) {
    const Score score = parseScore(text, sourceName);
    // An even length, so the echo and room can run at half rate (one sample is 23 us).
    const std::size_t loopN = std::max<std::size_t>(2, samplesFor(score.seconds() / 2.0) * 2);

    // Notes are written round the loop, so the tails of the last ones sound at its start.
    std::vector<float> mix(loopN, 0.0f);
    std::vector<float> bus;
    std::uint32_t seed = 0x9E3779B9u;
    for (std::size_t i = 0; i < score.instruments.size(); ++i) {
        const Instrument& ins = score.instruments[i];
        const auto volume = static_cast<float>(ins.volume);
        if (!hasFilter(ins)) {
            addNotes(score, static_cast<int>(i), volume, mix, seed);
            continue;
        }
        bus.assign(loopN, 0.0f);
        addNotes(score, static_cast<int>(i), 1.0f, bus, seed);
        filterBus(ins, bus);
        addInto(mix, bus, volume);
    }

    addSpace(score, mix);
    removeOffset(mix);
    normalisePeak(mix, kMusicPeak * static_cast<float>(score.volume));
    return mix;
}

}  // namespace synth
