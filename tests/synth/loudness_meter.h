#pragma once
// A loudness meter for rendered sounds, written from the broadcast loudness standard
// (ITU-R BS.1770: K-weighting, 400 ms blocks, gating) and a plain FFT, and sharing nothing with
// the synthesizer's own level code, so that it can judge it. Mono, 44100 Hz.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace loudness {

inline constexpr double kRate = 44100.0;
inline constexpr double kPi = 3.14159265358979323846;

// One second-order section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages at a given rate: a +4 dB shelf above about 1.7 kHz (the head's
// effect) and a high-pass near 38 Hz (the ear's deafness to rumble). The standard gives the
// 48 kHz coefficients; these analogue prototypes reproduce them at any rate.
inline Biquad kShelf(double rate) {
    const double gainDb = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
    const double k = std::tan(kPi * fc / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
inline Biquad kHighpass(double rate) {
    const double q = 0.5003270373238773, fc = 38.13547087602444;
    const double k = std::tan(kPi * fc / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted signal times gain. With `warm`, the filters first run once over the whole
// signal (a loop: its end leads into its start).
inline std::vector<double> kWeighted(const std::vector<float>& s, double gain, bool warm = false) {
    Biquad shelf = kShelf(kRate), high = kHighpass(kRate);
    if (warm)
        for (const float v : s) high.step(shelf.step(gain * v));
    std::vector<double> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = high.step(shelf.step(gain * s[i]));
    return out;
}

inline double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

// The loudest 400 ms of a sound (momentary loudness, its maximum). A sound shorter than a
// window is heard with the silence after it, so short sounds count for less, as they do to
// the ear. The sound is assumed to start from and end in silence.
inline double momentaryMax(const std::vector<float>& s, double gain = 1.0) {
    const auto window = static_cast<std::size_t>(0.4 * kRate);
    std::vector<double> k = kWeighted(s, gain);
    k.resize(k.size() + window, 0.0);  // let the filters ring out, and the last window end
    std::vector<double> sum(k.size() + 1, 0.0);
    for (std::size_t i = 0; i < k.size(); ++i) sum[i + 1] = sum[i] + k[i] * k[i];
    double loudest = 0.0;
    for (std::size_t end = window; end <= k.size(); end += 50)
        loudest = std::max(loudest, (sum[end] - sum[end - window]) / static_cast<double>(window));
    return lufs(loudest);
}

// Integrated loudness of a loop: 400 ms blocks overlapping by three quarters, wrapping round,
// gated at -70 LUFS and then at 10 LU below the mean of the blocks that pass.
inline double integratedLoop(const std::vector<float>& s, double gain = 1.0) {
    const std::vector<double> k = kWeighted(s, gain, true);
    const std::size_t n = k.size(), window = static_cast<std::size_t>(0.4 * kRate), hop = window / 4;
    std::vector<double> blocks;
    for (std::size_t from = 0; from < n; from += hop) {
        double e = 0.0;
        for (std::size_t i = 0; i < window; ++i) e += k[(from + i) % n] * k[(from + i) % n];
        blocks.push_back(e / static_cast<double>(window));
    }
    auto gatedMean = [&](double floorLufs) {
        double e = 0.0;
        int count = 0;
        for (const double b : blocks)
            if (lufs(b) > floorLufs) e += b, ++count;
        return count ? e / count : 0.0;
    };
    const double relative = lufs(gatedMean(-70.0)) - 10.0;
    return lufs(gatedMean(relative));
}

inline float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (const float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// The power spectrum of s[from, from + n), zero-padded to a power of two of at least minSize;
// bin i is at i * kRate / size Hz. An iterative radix-2 FFT.
inline std::vector<double> powerSpectrum(const std::vector<float>& s, std::size_t from, std::size_t n,
                                         bool hann = false, std::size_t minSize = 2) {
    n = std::min(n, s.size() - std::min(from, s.size()));
    std::size_t size = 2;
    while (size < n || size < minSize) size <<= 1;
    std::vector<std::complex<double>> x(size);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = hann ? 0.5 - 0.5 * std::cos(2.0 * kPi * double(i) / double(n)) : 1.0;
        x[i] = w * s[from + i];
    }
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= size; len <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * kPi / double(len));
        for (std::size_t i = 0; i < size; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, w *= turn) {
                const auto a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    std::vector<double> power(size / 2 + 1);
    for (std::size_t i = 0; i < power.size(); ++i) power[i] = std::norm(x[i]);
    return power;
}

// The share of the sound's energy between lo and hi Hz.
inline double bandShare(const std::vector<float>& s, double lo, double hi) {
    const std::vector<double> p = powerSpectrum(s, 0, s.size());
    const double binHz = kRate / double(2 * (p.size() - 1));
    double band = 0.0, all = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) {  // bin 0 is the offset, not a sound
        const double hz = double(i) * binHz;
        all += p[i];
        if (hz >= lo && hz < hi) band += p[i];
    }
    return all > 0.0 ? band / all : 0.0;
}

// The strongest frequency in the first `seconds` of the sound, in Hz.
inline double startPitch(const std::vector<float>& s, double seconds) {
    // Padded to bins of under 3 Hz; the peak and its neighbours give the frequency between them.
    const std::vector<double> p = powerSpectrum(s, 0, static_cast<std::size_t>(seconds * kRate), true, 16384);
    const double size = double(2 * (p.size() - 1));
    // From 60 Hz up: below lies any offset the window has smeared, not a pitch.
    std::size_t best = static_cast<std::size_t>(60.0 * size / kRate);
    for (std::size_t i = best + 1; i + 1 < p.size(); ++i)
        if (p[i] > p[best]) best = i;
    const double l = std::log(p[best - 1] + 1e-30), c = std::log(p[best] + 1e-30), r = std::log(p[best + 1] + 1e-30);
    const double offset = 0.5 * (l - r) / (l - 2.0 * c + r);
    return (double(best) + offset) * kRate / size;
}

// A high-pass of 24 dB an octave (fourth-order Butterworth, two second-order sections) at hz:
// what a phone's or a laptop's small speaker leaves of a sound.
inline std::vector<Biquad> speakerHighpass(double hz, double rate) {
    std::vector<Biquad> sections;
    const double k = std::tan(kPi * hz / rate);
    for (const double q : {1.0 / (2.0 * std::cos(kPi / 8.0)), 1.0 / (2.0 * std::cos(3.0 * kPi / 8.0))}) {
        const double a0 = 1.0 + k / q + k * k;
        sections.push_back({1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0});
    }
    return sections;
}

// The energy the sound loses through speakerHighpass(hz), in dB. A loop is run through twice,
// its first pass only warming the filter; an effect is followed by silence for its ringing.
inline double highpassLoss(const std::vector<float>& s, double hz, bool loop) {
    std::vector<Biquad> filter = speakerHighpass(hz, kRate);
    auto step = [&](double x) {
        for (Biquad& b : filter) x = b.step(x);
        return x;
    };
    if (loop)
        for (const float v : s) step(v);
    double in = 0.0, out = 0.0;
    for (const float v : s) {
        const double y = step(v);
        in += double(v) * v;
        out += y * y;
    }
    if (!loop)
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.2 * kRate); ++i) {
            const double y = step(0.0);
            out += y * y;
        }
    return 10.0 * std::log10(std::max(in, 1e-30) / std::max(out, 1e-30));
}

// The energy of s[from, from + n) between lo and hi Hz, Hann-windowed (comparable between
// windows of one length only).
inline double bandEnergy(const std::vector<float>& s, std::size_t from, std::size_t n, double lo, double hi) {
    const std::vector<double> p = powerSpectrum(s, from, n, true);
    const double binHz = kRate / double(2 * (p.size() - 1));
    double e = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (double(i) * binHz >= lo && double(i) * binHz < hi) e += p[i];
    return e;
}

// The octave centred on a sound's strongest pitch over its first `seconds`: where it is heard
// as it starts.
struct Band {
    double lo, hi;
};
inline Band onsetBand(const std::vector<float>& s, double seconds) {
    const double hz = startPitch(s, seconds);
    return {hz / std::sqrt(2.0), hz * std::sqrt(2.0)};
}

// What `other`, started at the same moment as s and played at `gain`, adds to the energy in
// `band` over the first `seconds` of s, in dB: the mix's against s's alone. Under 3 dB, s stays
// above the other there.
inline double bandRise(const std::vector<float>& s, const std::vector<float>& other, double gain, double seconds,
                       Band band) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> mix(s);
    for (std::size_t i = 0; i < mix.size() && i < other.size(); ++i) mix[i] += static_cast<float>(gain * other[i]);
    return 10.0 * std::log10(bandEnergy(mix, 0, n, band.lo, band.hi) / bandEnergy(s, 0, n, band.lo, band.hi));
}

// A frequency as the nearest note, in semitones from A4.
inline int nearestNote(double hz) { return static_cast<int>(std::lround(12.0 * std::log2(hz / 440.0))); }

}  // namespace loudness
