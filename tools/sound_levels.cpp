// Prints every sound of assets/sounds/sounds.txt as the mixer plays it, loudest first: its
// loudness (the loudest 400 ms, and for a loop the whole), its peak, where its energy lies, what
// a small speaker's 300 Hz cut takes off it and the note it starts on; then how a laser holds
// its own band against explosions started with it. For balancing recipes by measurement rather
// than by ear alone; with --wav it also writes each sound as it plays (before the limiter) into
// DIR/NAME.wav.
//   sound_levels [--wav DIR] [ASSETS_DIR]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_table.h"
#include "tests/synth/loudness_meter.h"

namespace {

// 16-bit mono PCM.
void writeWav(const std::string& path, const std::vector<float>& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    const auto rate = static_cast<std::uint32_t>(loudness::kRate);
    const auto data = static_cast<std::uint32_t>(2 * s.size());
    out << "RIFF";
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
    out << "data";
    put(data, 4);
    for (const float v : s) put(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))), 2);
}

// Lasers fired into a fight start with explosions going off: how much one explosion, or four
// started in one frame (merged by the mixer into one louder play), add to the laser's own band
// as it starts.
void printLaserOverExplosions(const rt::sdl::RenderedSound& laser, const rt::sdl::RenderedSound& explosion) {
    constexpr double kOnset = 0.04;
    std::vector<float> zap(laser.samples), boom(explosion.samples);
    for (float& v : zap) v = static_cast<float>(v * rt::sdl::SdlAudio::playedGain(false));
    for (float& v : boom) v = static_cast<float>(v * rt::sdl::SdlAudio::playedGain(false));
    const loudness::Band band = loudness::onsetBand(zap, kOnset);
    const auto n = static_cast<std::size_t>(kOnset * loudness::kRate);
    const double own = loudness::bandEnergy(zap, 0, n, band.lo, band.hi);
    std::printf("%s over %s, first %.0f ms, %.0f-%.0f Hz (the octave round its first pitch):\n", laser.name.c_str(),
                explosion.name.c_str(), 1000 * kOnset, band.lo, band.hi);
    for (const int plays : {1, 4}) {
        const double gain = double(rt::sdl::SdlAudio::mergedVolume(plays)) / rt::sdl::SdlAudio::kEffectVolume;
        const double other = gain * gain * loudness::bandEnergy(boom, 0, n, band.lo, band.hi);
        std::printf("  %d explosion%s: the band %.2f dB up with %s; the laser alone %.1f dB over %s alone\n", plays,
                    plays > 1 ? "s in one frame" : "", loudness::bandRise(zap, boom, gain, kOnset, band),
                    plays > 1 ? "them" : "it", 10.0 * std::log10(own / other), plays > 1 ? "them" : "it");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string assets = ZEPPIK_ASSETS_DIR, wavDir;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--wav" && i + 1 < argc) wavDir = argv[++i];
            else if (arg.rfind("--", 0) == 0) throw std::runtime_error("unknown option " + arg);
            else assets = arg;
        }
        const auto sounds = rt::sdl::renderSounds(rt::sdl::loadSoundTable(assets));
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
            if (!wavDir.empty()) writeWav(wavDir + "/" + s.name + ".wav", played);
            rows.push_back({s.name, loudness::momentaryMax(played),
                            s.music ? loudness::integratedLoop(played) : NAN,
                            20.0 * std::log10(loudness::peak(played)), loudness::bandShare(played, 0, 200),
                            loudness::bandShare(played, 300, 2000), loudness::highpassLoss(played, 300, s.music),
                            s.music ? NAN : double(loudness::nearestNote(loudness::startPitch(played, 0.04))),
                            double(played.size()) / loudness::kRate});
        }
        auto named = [&](const std::string& n) -> const rt::sdl::RenderedSound* {
            for (const auto& s : sounds)
                if (s.name == n) return &s;
            return nullptr;
        };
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
        if (named("snd_Lazer") && named("snd_Explosion")) printLaserOverExplosions(*named("snd_Lazer"), *named("snd_Explosion"));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound_levels: %s\n", e.what());
        return 1;
    }
}
