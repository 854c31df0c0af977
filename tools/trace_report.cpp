/*
 * Turns a trace into a printed report in two passes. The recorded plays are first searched for the
 * frame with the most explosions, then replayed through the mixer for the peaks and the separate
 * voices. Each laser voice is measured against the explosions started shortly before it, and the
 * results are sorted so the worst come first. Positions stay indices into the trace's frames
 * throughout, and firstFrame is added only for printing.
 */
#include "tools/trace_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "tests/synth/laser_in_a_fight.h"
#include "tests/synth/mixer_replay.h"
#include "tools/trace_plays.h"
#include "tools/wav_file.h"

namespace sound_levels {

namespace {
constexpr const char* kLaser = "snd_Lazer";
constexpr const char* kExplosion = "snd_Explosion";
constexpr int kWorstShown = 5;
}  // namespace

void printTraceReport(const std::vector<rt::sdl::RenderedSound>& sounds, const std::string& trace,
                      const std::string& wavDir) {
    std::set<std::string> effectNames, musicNames;
    std::vector<rt::sdl::RenderedSound> effects;
    const rt::sdl::RenderedSound* laser = nullptr;
    for (const rt::sdl::RenderedSound& s : sounds) {
        (s.music ? musicNames : effectNames).insert(s.name);
        if (!s.music) effects.push_back(s);
        if (s.name == kLaser) laser = &s;
    }
    // Both sounds are needed below: the laser's samples give the band, and the explosion's length
    // gives the window to look back over.
    if (!laser || !effectNames.count(kExplosion))
        throw std::runtime_error(std::string("sounds.txt has no ") + kLaser + " or no " + kExplosion);
    const TracePlays plays = readTracePlays(trace, effectNames, musicNames);

    // The reader merges the plays of a frame by name, so the first match is already the full
    // count.
    auto explosionsIn = [&](std::size_t frame) {
        for (const auto& [name, n] : plays.frames[frame])
            if (name == kExplosion) return n;
        return 0;
    };
    // Index 0 is valid because the reader throws on a trace without frames. Among equal counts the
    // earliest frame wins.
    std::size_t heaviest = 0;
    for (std::size_t f = 0; f < plays.frames.size(); ++f)
        if (explosionsIn(f) > explosionsIn(heaviest)) heaviest = f;
    std::printf("%s: frames %ld to %ld; the most explosions started in one frame: %d (frame %ld)\n", trace.c_str(),
                plays.firstFrame, plays.firstFrame + long(plays.frames.size()) - 1, explosionsIn(heaviest),
                plays.firstFrame + long(heaviest));

    const mixer_replay::Heard heard = mixer_replay::replay(effects, plays.frames, {kExplosion});
    // A silent mix has no level in decibels, as the logarithm of 0 is minus infinity.
    if (heard.mixedPeak > 0)
        std::printf("the mix: peak %.1f dBFS before the limiter, %.1f after\n", 20 * std::log10(heard.mixedPeak),
                    20 * std::log10(heard.limitedPeak));
    if (!wavDir.empty()) writeWav(wavDir + "/trace.wav", heard.mix);
    // The lookups with at() further down rely on both entries being there.
    if (!heard.voices.count(kLaser) || !heard.parts.count(kExplosion)) {
        std::printf("no laser starts with explosions in it\n");
        return;
    }

    const loudness::Band band = laser_in_a_fight::laserBand(*laser);
    // Whole frames only: the division drops a last, partly filled frame.
    long explosionFrames = 0;
    for (const rt::sdl::RenderedSound& s : effects)
        if (s.name == kExplosion) explosionFrames = long(s.samples.size() / mixer_replay::kFrameSamples);
    struct Start {
        double margin;
        long frame;
        int explosionsBefore;  // started in the frames an explosion lasts, up to the laser's
    };
    std::vector<Start> starts;
    for (const mixer_replay::Voice& v : heard.voices.at(kLaser)) {
        int before = 0;
        // The window includes the laser's own frame and stops at the trace's start: with
        // explosions of 30 frames, a laser at index 50 counts 20 to 50, one at index 10 counts 0
        // to 10.
        for (long f = std::max(0L, v.start - explosionFrames); f <= v.start; ++f)
            before += explosionsIn(std::size_t(f));
        if (before == 0) continue;
        starts.push_back({laser_in_a_fight::laserMargin(heard, *laser, v, kExplosion, band),
                          plays.firstFrame + v.start, before});
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.margin < b.margin; });
    // A margin of exactly 3 dB is not counted as under.
    const auto under = std::count_if(starts.begin(), starts.end(), [](const Start& s) { return s.margin < 3.0; });
    std::printf("%zu laser starts with explosions in the %ld frames before them; %td under 3 dB over them in "
                "%.0f-%.0f Hz over the first %.0f ms. The worst:\n",
                starts.size(), explosionFrames, under, band.lo, band.hi, 1000 * laser_in_a_fight::kOnset);
    for (std::size_t i = 0; i < starts.size() && i < std::size_t(kWorstShown); ++i)
        std::printf("  frame %ld: the laser %.1f dB over %d explosions\n", starts[i].frame, starts[i].margin,
                    starts[i].explosionsBefore);
}

}  // namespace sound_levels
