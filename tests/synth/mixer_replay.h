#pragma once
// Plays a stretch of frames through the game's mixer (SdlAudio, on whatever device SDL opens:
// the caller picks the dummy driver) and renders offline what a player hears of it: each
// voice the mixer starts, at the volumes it gives that voice frame by frame, summed as
// SDL_mixer sums its channels, then through the mixer's own limiter. Each sound's part of
// the heard mix is kept apart, with the limiter's gain on it, and so can each voice, so that
// one sound can be measured against the others in the mix.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/frame_rate.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/synth/soft_limiter.h"
#include "tests/synth/loudness_meter.h"

namespace mixer_replay {

// The samples of one frame of the game, which calls the mixer's endFrame once a frame.
inline constexpr std::size_t kFrameSamples = 44100 / rt::kFramesPerSecond;

// The effects asked for in one frame: each sound's name and how many plays.
using Frame = std::vector<std::pair<std::string, int>>;

// A voice the mixer started: when, and its volume (of 128) in each frame it was listed. One
// that the mixer stopped listing before the stretch ended was cut off there (its channel
// taken for a newer sound); one listed to the end plays out at its last volume.
struct Voice {
    long start;
    std::vector<int> volumes;
    bool cut;
    double gainAt(std::size_t sample) const {  // of its rendered samples, 0 once cut off
        const std::size_t frame = sample / kFrameSamples;
        if (frame >= volumes.size() && cut) return 0.0;
        return rt::sdl::SdlAudio::kSampleGain * volumes[std::min(frame, volumes.size() - 1)] / 128.0;
    }
};

struct Heard {
    std::map<std::string, std::vector<Voice>> voices;  // each sound's, in the order they started
    std::map<std::string, std::vector<float>> parts;   // each sound kept apart, as heard (full scale 1)
    std::vector<float> limiterGain;                    // what the limiter did to each sample
    float mixedPeak = 0;     // the sum before the limiter, of full scale: at 1 it would clip
    float limitedPeak = 0;   // what comes out
    std::vector<float> mix;  // what comes out, full scale 1

    // One voice of `sound` alone as heard in the mix, samples [from, from + n) of the stretch.
    std::vector<float> voiceHeard(const rt::sdl::RenderedSound& sound, const Voice& v, std::size_t from,
                                  std::size_t n) const {
        std::vector<float> out(n, 0.0f);
        const std::size_t begin = std::size_t(v.start) * kFrameSamples;
        for (std::size_t i = std::max(from, begin); i < from + n && i < limiterGain.size(); ++i) {
            if (i - begin >= sound.samples.size()) break;
            out[i - from] = float(sound.samples[i - begin] * v.gainAt(i - begin) * rt::sdl::SdlAudio::kMakeup *
                                  limiterGain[i]);
        }
        return out;
    }
};

// Plays the frames through a mixer of these sounds and renders what comes out. The sounds
// named in `apart` (all of them when it is empty) are kept apart in Heard::parts; each part
// takes a sample's worth of memory for every sample of the stretch.
inline Heard replay(const std::vector<rt::sdl::RenderedSound>& sounds, const std::vector<Frame>& frames,
                    const std::vector<std::string>& apart = {}) {
    using rt::sdl::SdlAudio;
    SdlAudio audio(sounds);
    if (audio.silent()) throw std::runtime_error("the mixer opened no audio device to play the stretch on");
    Heard out;
    std::map<std::string, std::map<long, std::vector<int>>> volumes;  // per sound, per voice's start
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (const auto& [name, plays] : frames[f])
            for (int p = 0; p < plays; ++p) audio.play(name);
        audio.endFrame();
        for (const rt::sdl::RenderedSound& s : sounds)
            for (const SdlAudio::Voice& v : audio.voices(s.name)) volumes[s.name][v.startFrame].push_back(v.volume);
    }
    for (auto& [name, each] : volumes)
        for (auto& [start, v] : each) {
            const bool cut = std::size_t(start) + v.size() < frames.size();
            out.voices[name].push_back({start, std::move(v), cut});
        }
    std::size_t longest = 0;
    for (const rt::sdl::RenderedSound& s : sounds) longest = std::max(longest, s.samples.size());
    const std::size_t n = frames.size() * kFrameSamples + longest;
    std::vector<double> sum(n, 0.0);
    for (const rt::sdl::RenderedSound& s : sounds) {
        if (!out.voices.count(s.name)) continue;
        const bool kept = apart.empty() || std::find(apart.begin(), apart.end(), s.name) != apart.end();
        std::vector<float>* part = kept ? &out.parts[s.name] : nullptr;
        if (part) part->assign(n, 0.0f);
        for (const Voice& v : out.voices[s.name]) {
            const std::size_t begin = std::size_t(v.start) * kFrameSamples;
            for (std::size_t k = 0; k < s.samples.size(); ++k) {
                const double x = s.samples[k] * v.gainAt(k);
                sum[begin + k] += x;
                if (part) (*part)[begin + k] += float(x);
            }
        }
    }
    // The limiter, sample by sample as it runs on the mix; its gain goes onto each part too.
    synth::SoftLimiter limiter = SdlAudio::makeLimiter();
    out.mix.resize(n);
    out.limiterGain.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.mixedPeak = std::max(out.mixedPeak, float(std::fabs(sum[i])));
        const auto v = std::int16_t(std::clamp(std::lround(sum[i] * 32767), -32768L, 32767L));
        std::int16_t frame[2] = {v, v};
        limiter.process(frame, 1);
        out.mix[i] = frame[0] / 32768.0f;
        out.limitedPeak = std::max(out.limitedPeak, std::fabs(out.mix[i]));
        out.limiterGain[i] = limiter.gain();
        for (auto& [name, part] : out.parts) part[i] *= SdlAudio::kMakeup * limiter.gain();
    }
    return out;
}

// How far, in dB, one signal stands over another in `band` over `seconds`: `own` from its
// start, `others` from sample `from`; its energy there against theirs.
inline double bandMargin(const std::vector<float>& own, const std::vector<float>& others, std::size_t from,
                         double seconds, loudness::Band band) {
    const auto n = static_cast<std::size_t>(seconds * loudness::kRate);
    const double mine = loudness::bandEnergy(own, 0, n, band.lo, band.hi);
    const double theirs = loudness::bandEnergy(others, from, n, band.lo, band.hi);
    return 10.0 * std::log10(std::max(mine, 1e-30) / std::max(theirs, 1e-30));
}

}  // namespace mixer_replay
