#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace synth {

enum class Wave { Square, Saw, Triangle, Sine, Noise };

inline std::optional<Wave> waveNamed(std::string_view name) {
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

inline constexpr std::string_view kWaveNames = "square, saw, triangle, sine or noise";

// The wave functions below choose values with bit masks rather than branches or ternaries:
// GCC at -O2 then vectorises the fixed-length block loops that call them.

// x when c holds, else 0.
inline float keepIf(bool c, float x) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) & (0u - static_cast<std::uint32_t>(c)));
}

// The fractional part of a phase that is >= 0.
inline float wrapPhase(float x) { return x - static_cast<float>(static_cast<int>(x)); }

// sin(2*pi*phase) for phase >= 0, by a 7th-order polynomial on a quarter wave (error < 2e-4).
inline float sinCycle(float phase) {
    float q = wrapPhase(phase);
    q -= keepIf(q >= 0.5f, 1.0f);                               // [-0.5, 0.5)
    const float a = std::fabs(q);
    const float folded = a + keepIf(a > 0.25f, 0.5f - 2 * a);  // [0, 0.25]: sin mirrors at 0.25
    const float x = std::copysign(folded, q) * 6.28318531f;
    const float x2 = x * x;
    return x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040))));
}

// Band-limits a step at phase 0 (polyBLEP), so bright waves do not alias into hiss.
// dt is the phase step per sample, invDt its inverse.
inline float blep(float t, float dt, float invDt) {
    const float a = t * invDt;
    const float b = (t - 1.0f) * invDt;
    const float rising = a + a - a * a - 1.0f;
    const float falling = b * b + b + b + 1.0f;
    return keepIf(t < dt, rising) + keepIf(t > 1.0f - dt, falling);
}

// A pulse of the given duty, centred on zero: high 2 - 2 * duty, low -2 * duty. A pulse that
// swings between +1 and -1 carries an offset of 2 * duty - 1, which is no sound, only a thump
// at every note's start and a waste of headroom, so it is taken away at the source.
inline float plainSquare(float phase, float duty) { return keepIf(phase < duty, 2.0f) - 2.0f * duty; }
inline float squareSample(float phase, float inc, float invInc, float duty) {
    return plainSquare(phase, duty) + blep(phase, inc, invInc) - blep(wrapPhase(phase + 1.0f - duty), inc, invInc);
}
inline float sawSample(float phase, float inc, float invInc) {
    return 2.0f * phase - 1.0f - blep(phase, inc, invInc);
}
inline float triangleSample(float phase) { return 1.0f - 4.0f * std::fabs(phase - 0.5f); }

// One sample of a pitched wave at phase in [0, 1) advancing by inc per sample.
inline float pitchedSample(Wave wave, float phase, float inc, float duty) {
    switch (wave) {
        case Wave::Square: return squareSample(phase, inc, 1.0f / inc, duty);
        case Wave::Saw: return sawSample(phase, inc, 1.0f / inc);
        case Wave::Triangle: return triangleSample(phase);
        case Wave::Sine: return sinCycle(phase);
        case Wave::Noise: return 0.0f;  // noise has its own generator
    }
    return 0.0f;
}

// Deterministic noise (xorshift32): the same seed always gives the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x6d2b79f5u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Noise whose colour follows the pitch: a new random value 16 times per cycle, held between.
class PitchedNoise {
public:
    explicit PitchedNoise(std::uint32_t seed) : noise_(seed), value_(noise_.next()) {}
    float sample(float inc) {
        step_ += inc * 16.0f;
        if (step_ >= 1.0f) {
            step_ -= static_cast<float>(static_cast<int>(step_));
            value_ = noise_.next();
        }
        return value_;
    }

private:
    Noise noise_;
    float value_;
    float step_ = 0.0f;
};

}  // namespace synth
