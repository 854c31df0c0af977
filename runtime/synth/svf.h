#pragma once
#include <cmath>

namespace synth {

// A 12 dB/octave state-variable filter (trapezoidal form: stable under fast cutoff sweeps).
struct SvfCoefs {
    float k = 1.41421356f, a1 = 1, a2 = 0, a3 = 0;

    // resonance 0 is a plain Butterworth response, 1 rings strongly.
    static SvfCoefs make(float cutoffHz, float resonance, float sampleRate) {
        const float nyquistSafe = 0.49f * sampleRate;
        if (cutoffHz > nyquistSafe) cutoffHz = nyquistSafe;
        if (cutoffHz < 1.0f) cutoffHz = 1.0f;
        const float g = std::tan(3.14159265f * cutoffHz / sampleRate);
        SvfCoefs c;
        c.k = 1.41421356f - 1.31421356f * resonance;
        c.a1 = 1.0f / (1.0f + g * (g + c.k));
        c.a2 = g * c.a1;
        c.a3 = g * c.a2;
        return c;
    }
};

// One step: updates the state (ic1, ic2) and gives the band and low outputs.
inline void svfStep(const SvfCoefs& c, float x, float& ic1, float& ic2, float& band, float& low) {
    const float v3 = x - ic2;
    band = c.a1 * ic1 + c.a2 * v3;
    low = ic2 + c.a2 * ic1 + c.a3 * v3;
    ic1 = 2.0f * band - ic1;
    ic2 = 2.0f * low - ic2;
}

inline float svfHigh(const SvfCoefs& c, float x, float band, float low) { return x - c.k * band - low; }

class Svf {
public:
    void set(float cutoffHz, float resonance, float sampleRate) {
        coefs_ = SvfCoefs::make(cutoffHz, resonance, sampleRate);
    }
    float lowpass(float x) {
        float band, low;
        svfStep(coefs_, x, ic1_, ic2_, band, low);
        return low;
    }
    float highpass(float x) {
        float band, low;
        svfStep(coefs_, x, ic1_, ic2_, band, low);
        return svfHigh(coefs_, x, band, low);
    }
    float ic1() const { return ic1_; }
    float ic2() const { return ic2_; }

private:
    SvfCoefs coefs_;
    float ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
