#pragma once
// A laser started into the heaviest fights the game brings: the explosions heard as it starts,
// by how many frames before it each group started. Taken from headless traces of skirmishes on
// every level, in real time and in turns, over many seeds: the most explosions started in one
// frame (17, real time on levels 12 and 13); the groups before a laser that left it the least
// of its band before the mixer held crowds down; and the most explosions started in the 16 and
// in the 39 frames (an explosion's length) before a laser.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_audio.h"
#include "tests/synth/loudness_meter.h"
#include "tests/synth/mixer_replay.h"

namespace laser_in_a_fight {

inline constexpr double kOnset = 0.04;  // seconds: a laser is heard by its first 40 ms

// Where a laser is heard as it starts: the octave round its first pitch.
inline loudness::Band laserBand(const rt::sdl::RenderedSound& laser) {
    return loudness::onsetBand(laser.samples, kOnset);
}

struct Group {
    int framesBefore;  // 0: in the laser's own frame
    int explosions;
};
struct Fight {
    const char* what;
    std::vector<Group> groups;
};

inline const std::vector<Fight>& fights() {
    static const std::vector<Fight> all = {
        {"1 explosion with it", {{0, 1}}},
        {"4 in one frame with it", {{0, 4}}},
        {"17 in one frame with it (the most in one frame)", {{0, 17}}},
        {"9 in the frame before it", {{1, 9}}},
        {"9 six frames before it, 5 with it", {{6, 9}, {0, 5}}},
        {"5 five frames before it, 5 with it", {{5, 5}, {0, 5}}},
        {"5, 9 and 5 thirteen, twelve and nine frames before it", {{13, 5}, {12, 9}, {9, 5}}},
        {"24 over the 35 frames before it", {{35, 4}, {34, 4}, {26, 8}, {25, 2}, {21, 4}, {20, 2}}},
    };
    return all;
}

// The frames of a fight, the laser in the last of them.
inline std::vector<mixer_replay::Frame> frames(const Fight& f, const std::string& laser,
                                               const std::string& explosion) {
    int first = 0;
    for (const Group& g : f.groups) first = std::max(first, g.framesBefore);
    std::vector<mixer_replay::Frame> out(std::size_t(first) + 1);
    for (const Group& g : f.groups) out[std::size_t(first - g.framesBefore)].push_back({explosion, g.explosions});
    out.back().push_back({laser, 1});
    return out;
}

struct Heard {
    double margin;  // dB: the laser's energy in its band over its first 40 ms, over the explosions' there
    float mixedPeak, limitedPeak;
    std::vector<float> mix;  // what comes out of the mixer
};

// How one laser voice stands over the explosions in `band` over its first 40 ms, as heard in
// the mix: the laser alone (not the tails of lasers before it) against every explosion.
inline double laserMargin(const mixer_replay::Heard& mix, const rt::sdl::RenderedSound& laser,
                          const mixer_replay::Voice& voice, const std::string& explosion, loudness::Band band) {
    const std::size_t from = std::size_t(voice.start) * mixer_replay::kFrameSamples;
    const auto n = static_cast<std::size_t>(kOnset * loudness::kRate);
    return mixer_replay::bandMargin(mix.voiceHeard(laser, voice, from, n), mix.parts.at(explosion), from, kOnset,
                                    band);
}

// The fight played through the mixer: how the laser stands over the explosions in `band`
// (its laserBand) as a player hears it.
inline Heard hear(const Fight& f, const rt::sdl::RenderedSound& laser, const rt::sdl::RenderedSound& explosion,
                  loudness::Band band) {
    const auto plays = frames(f, laser.name, explosion.name);
    const mixer_replay::Heard mix = mixer_replay::replay({laser, explosion}, plays);
    return {laserMargin(mix, laser, mix.voices.at(laser.name).back(), explosion.name, band), mix.mixedPeak,
            mix.limitedPeak, mix.mix};
}

}  // namespace laser_in_a_fight
