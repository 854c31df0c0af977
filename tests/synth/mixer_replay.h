#pragma once
// Plays a stretch of frames through the game's mixer (SdlAudio, on whatever device SDL opens:
// the caller picks the dummy driver) and renders offline what a player hears of it: each
// voice the mixer starts, at the volumes it gives that voice frame by frame, summed as
// SDL_mixer sums its channels, then through the mixer's own limiter. Each sound's part of
// the heard mix is kept apart, with the limiter's gain on it, so that one sound can be
// measured against the others in the mix.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/synth/soft_limiter.h"
#include "tests/synth/loudness_meter.h"

namespace mixer_replay {

// The game calls the mixer's endFrame 60 times a second.
inline constexpr std::size_t kFrameSamples = 44100 / 60;

// The effects asked for in one frame: each sound's name and how many plays.
using Frame = std::vector<std::pair<std::string, int>>;

struct Heard {
    std::map<std::string, std::vector<float>> parts;  // each sound kept apart, as heard (full scale 1)
    std::map<std::string, std::vector<long>> starts;  // the frames in which each sound's voices started
    float mixedPeak = 0;     // the sum before the limiter, of full scale: at 1 it would clip
    float limitedPeak = 0;   // what comes out
    std::vector<float> mix;  // what comes out, full scale 1
};

// Plays the frames through a mixer of these sounds and renders what comes out. The sounds
// named in `apart` (all of them when it is empty) are kept apart in Heard::parts; each part
// takes a sample's worth of memory for every sample of the stretch.
inline Heard replay(const std::vector<rt::sdl::RenderedSound>& sounds, const std::vector<Frame>& frames,
                    const std::vector<std::string>& apart = {}) {
    using rt::sdl::SdlAudio;
    SdlAudio audio(sounds);
    if (audio.silent()) throw std::runtime_error("the mixer opened no audio device to play the stretch on");
    // Per sound, per voice (by its start frame): its volume in each frame from its start on.
    std::map<std::string, std::map<long, std::vector<int>>> volumes;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (const auto& [name, plays] : frames[f])
            for (int p = 0; p < plays; ++p) audio.play(name);
        audio.endFrame();
        for (const rt::sdl::RenderedSound& s : sounds)
            for (const SdlAudio::Voice& v : audio.voices(s.name)) volumes[s.name][v.startFrame].push_back(v.volume);
    }
    std::size_t longest = 0;
    for (const rt::sdl::RenderedSound& s : sounds) longest = std::max(longest, s.samples.size());
    const std::size_t n = frames.size() * kFrameSamples + longest;
    Heard out;
    std::vector<double> sum(n, 0.0);
    for (const rt::sdl::RenderedSound& s : sounds) {
        if (!volumes.count(s.name)) continue;
        const bool kept = apart.empty() || std::find(apart.begin(), apart.end(), s.name) != apart.end();
        std::vector<float>* part = kept ? &out.parts[s.name] : nullptr;
        if (part) part->assign(n, 0.0f);
        for (const auto& [start, each] : volumes[s.name]) {
            out.starts[s.name].push_back(start);
            // A voice the mixer no longer lists before the stretch ends was cut off there
            // (its channel taken for a newer sound); one listed to the end plays out.
            const bool cut = std::size_t(start) + each.size() < frames.size();
            for (std::size_t k = 0; k < s.samples.size(); ++k) {
                const std::size_t at = std::size_t(start) * kFrameSamples + k;
                const std::size_t frame = at / kFrameSamples - std::size_t(start);
                if (cut && frame >= each.size()) break;
                const double v = s.samples[k] * SdlAudio::kSampleGain * each[std::min(frame, each.size() - 1)] / 128.0;
                sum[at] += v;
                if (part) (*part)[at] += float(v);
            }
        }
    }
    // The limiter, sample by sample as it runs on the mix; its gain goes onto each part too.
    synth::SoftLimiter limiter = SdlAudio::makeLimiter();
    out.mix.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.mixedPeak = std::max(out.mixedPeak, float(std::fabs(sum[i])));
        const auto v = std::int16_t(std::clamp(std::lround(sum[i] * 32767), -32768L, 32767L));
        std::int16_t frame[2] = {v, v};
        limiter.process(frame, 1);
        out.mix[i] = frame[0] / 32768.0f;
        out.limitedPeak = std::max(out.limitedPeak, std::fabs(out.mix[i]));
        for (auto& [name, part] : out.parts) part[i] *= SdlAudio::kMakeup * limiter.gain();
    }
    return out;
}

// How far, in dB, a sound's part stands over the others' in `band` over `seconds` from
// sample `from`: its energy there against theirs.
inline double bandMargin(const std::vector<float>& own, const std::vector<float>& others, std::size_t from,
                         double seconds, loudness::Band band) {
    const auto n = static_cast<std::size_t>(seconds * loudness::kRate);
    const double mine = loudness::bandEnergy(own, from, n, band.lo, band.hi);
    const double theirs = loudness::bandEnergy(others, from, n, band.lo, band.hi);
    return 10.0 * std::log10(std::max(mine, 1e-30) / std::max(theirs, 1e-30));
}

}  // namespace mixer_replay
