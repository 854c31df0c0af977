// Prints every sound of assets/sounds/sounds.txt as the mixer plays it, loudest first: its
// loudness (the loudest 400 ms, and for a loop the whole), its peak, where its energy lies, what
// a small speaker's 300 Hz cut takes off it and the note it starts on; then how a laser holds
// its own band against the explosions of the heaviest fights, played through the mixer. For
// balancing recipes by measurement rather than by ear alone; with --wav it also writes each
// sound as it plays (before the limiter) into DIR/NAME.wav, and each fight as heard into
// DIR/fightN.wav. With --trace it plays the effects of a game trace through the mixer instead
// and reports on that (see trace_report.h).
//   sound_levels [--wav DIR] [--trace FILE] [ASSETS_DIR] | --help
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_table.h"
#include "tests/synth/laser_in_a_fight.h"
#include "tests/synth/loudness_meter.h"
#include "tools/trace_report.h"
#include "tools/wav_file.h"

namespace {

const rt::sdl::RenderedSound* find(const std::vector<rt::sdl::RenderedSound>& sounds, const std::string& name) {
    for (const auto& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// Lasers fired into a fight start with explosions going off, in the laser's frame and in
// those before it: each fight played through the mixer, as a player hears it, and how the
// laser's own band stands over the explosions there as it starts.
void printLaserOverExplosions(const rt::sdl::RenderedSound& laser, const rt::sdl::RenderedSound& explosion,
                              const std::string& wavDir) {
    const loudness::Band band = laser_in_a_fight::laserBand(laser);
    std::printf("%s over %s as the mixer plays them, first %.0f ms, %.0f-%.0f Hz (the octave round its first "
                "pitch):\n",
                laser.name.c_str(), explosion.name.c_str(), 1000 * laser_in_a_fight::kOnset, band.lo, band.hi);
    int n = 0;
    for (const laser_in_a_fight::Fight& f : laser_in_a_fight::fights()) {
        const laser_in_a_fight::Heard h = laser_in_a_fight::hear(f, laser, explosion, band);
        std::printf("  %-56s the laser %4.1f dB over them; peak %5.1f dBFS before the limiter, %5.1f after\n",
                    (std::string(f.what) + ":").c_str(), h.margin, 20 * std::log10(h.mixedPeak),
                    20 * std::log10(h.limitedPeak));
        if (!wavDir.empty()) sound_levels::writeWav(wavDir + "/fight" + std::to_string(++n) + ".wav", h.mix);
    }
    std::printf("  (it should stand 3 dB or more over them in every one)\n");
    const mixer_replay::Heard one = mixer_replay::replay({explosion}, {{{explosion.name, 1}}});
    std::printf("%s, one alone as heard through the mixer and its limiter: %.1f LUFS-M, peak %.1f dBFS\n",
                explosion.name.c_str(), loudness::momentaryMax(one.parts.at(explosion.name)),
                20 * std::log10(one.limitedPeak));
}

const char* const kUsage =
    "usage: sound_levels [--wav DIR] [--trace FILE] [ASSETS_DIR]\n"
    "  every sound as the mixer plays it, then a laser against the explosions of the heaviest fights\n"
    "  --wav DIR     also write each sound and each fight as heard into DIR\n"
    "  --trace FILE  play the effects of a game trace (zeppik --headless --trace FILE) instead\n"
    "  ASSETS_DIR    the game's assets (default: the source tree's)\n"
    "  --help, -h    this text\n";

// Each option with a value fills its field of Options; the one bare argument is the assets folder.
struct Options {
    std::string assets = ZEPPIK_ASSETS_DIR, wavDir, trace;
    bool help = false;
};
Options parseOptions(int argc, char** argv) {
    Options o;
    const std::pair<const char*, std::string Options::*> valued[] = {
        {"--wav", &Options::wavDir},
        {"--trace", &Options::trace},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return o;
        }
        std::string Options::*into = nullptr;
        for (const auto& [name, field] : valued)
            if (arg == name) into = field;
        if (into && i + 1 < argc) o.*into = argv[++i];
        else if (into) throw std::invalid_argument(arg + " needs a value");
        else if (arg.rfind("-", 0) == 0) throw std::invalid_argument("unknown option " + arg + " (--help lists them)");
        else o.assets = arg;
    }
    return o;
}

// The table: every sound as the mixer plays one of it, loudest first.
void printTable(const std::vector<rt::sdl::RenderedSound>& sounds, const std::string& wavDir) {
    struct Row {
        std::string name;
        double momentary, whole, peakDb, below200, body, speakerLoss, note;
        double seconds;
    };
    std::vector<Row> rows;
    for (const auto& s : sounds) {
        const double gain = rt::sdl::SdlAudio::playedGain(s.music);
        std::vector<float> played(s.samples);
        for (float& v : played) v = static_cast<float>(v * gain);
        if (!wavDir.empty()) sound_levels::writeWav(wavDir + "/" + s.name + ".wav", played);
        rows.push_back({s.name, loudness::momentaryMax(played),
                        s.music ? loudness::integratedLoop(played) : NAN,
                        20.0 * std::log10(loudness::peak(played)), loudness::bandShare(played, 0, 200),
                        loudness::bandShare(played, 300, 2000), loudness::highpassLoss(played, 300, s.music),
                        s.music ? NAN : double(loudness::nearestNote(loudness::startPitch(played, 0.04))),
                        double(played.size()) / loudness::kRate});
    }
    auto named = [&](const std::string& n) { return find(sounds, n); };
    // Layers the game always starts together, heard as one sound.
    const std::pair<std::string, std::string> layered[] = {{"snd_AttackPickup1", "snd_AttackPickup2"}};
    for (const auto& [a, b] : layered) {
        if (!named(a) || !named(b)) continue;
        std::vector<float> sum(std::max(named(a)->samples.size(), named(b)->samples.size()), 0.0f);
        for (const auto* s : {named(a), named(b)})
            for (std::size_t i = 0; i < s->samples.size(); ++i)
                sum[i] += static_cast<float>(s->samples[i] * rt::sdl::SdlAudio::playedGain(false));
        rows.push_back({a + "+" + b.substr(b.size() - 1), loudness::momentaryMax(sum), NAN,
                        20.0 * std::log10(loudness::peak(sum)), loudness::bandShare(sum, 0, 200),
                        loudness::bandShare(sum, 300, 2000), loudness::highpassLoss(sum, 300, false), NAN,
                        double(sum.size()) / loudness::kRate});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.momentary > b.momentary; });
    std::printf("%-18s %9s %9s %8s %7s %9s %6s %6s %6s\n", "sound", "LUFS-M", "LUFS-I", "peak", "<200Hz",
                "300-2kHz", "HP300", "note", "s");
    for (const Row& r : rows)
        std::printf("%-18s %9.1f %9.1f %8.1f %6.0f%% %8.0f%% %6.1f %6.0f %6.2f\n", r.name.c_str(), r.momentary,
                    r.whole, r.peakDb, 100 * r.below200, 100 * r.body, r.speakerLoss, r.note, r.seconds);
    std::printf("LUFS-M: loudest 400 ms, K-weighted, one channel; LUFS-I: the whole loop, gated;\n"
                "peak: dBFS as played, before the limiter (which leaves alone what stays under -6);\n"
                "HP300: dB of energy lost through a 300 Hz high-pass of 24 dB/octave (a small speaker);\n"
                "note: the strongest pitch of the first 40 ms, in semitones from A4.\n");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parseOptions(argc, argv);
        if (o.help) {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the mixer is played through, never heard
        const auto sounds = rt::sdl::renderSounds(rt::sdl::loadSoundTable(o.assets));
        if (!o.trace.empty()) {
            sound_levels::printTraceReport(sounds, o.trace, o.wavDir);
            return 0;
        }
        printTable(sounds, o.wavDir);
        const auto* laser = find(sounds, "snd_Lazer");
        const auto* explosion = find(sounds, "snd_Explosion");
        if (laser && explosion) printLaserOverExplosions(*laser, *explosion, o.wavDir);
        return 0;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "sound_levels: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound_levels: %s\n", e.what());
        return 1;
    }
}
