/*
 * Renders a parsed effect recipe to mono samples. renderEffect sizes one buffer for the whole
 * sound, has renderVoice add each voice at its own start, then scales the mix to its peak. Within
 * a voice each sample passes from the oscillator or noise through the low-pass, the high-pass, the
 * envelope and the tremolo, while pitch, phase and filter state run on from sample to sample.
 * Random noise comes from fixed seeds, so a recipe renders the same each time.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/synth/effect_recipe.h"
#include "runtime/synth/levels.h"
#include "runtime/synth/svf.h"
#include "runtime/synth/synth.h"

namespace synth {
namespace {

constexpr float kRate = static_cast<float>(kSampleRate);
constexpr int kFilterStride = 8;    // samples between cutoff updates during a sweep
constexpr int kVibratoStride = 16;  // samples between vibrato steps

// Both renderEffect and renderVoice count stages with this rounding, so the length passed in
// matches the envelope's own stages.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Adds one voice into out[0, n). The pitch moves by multiplying the phase step, so there is no
// exponential per sample: a slide of s octaves a second multiplies it by 2^(s / rate) each
// sample, and an acceleration multiplies that factor in turn.
void renderVoice(const EffectVoice& v, std::uint32_t seed, float* out, int n) {
    const int attackN = samplesFor(v.attack);
    const int sustainN = samplesFor(v.sustain);
    // At least one sample, because the decay length is a divisor below.
    const int decayN = std::max(1, samplesFor(v.decay));
    // Without a jump this is n, an index the loop never reaches.
    const int arpSample = v.arp != 0 ? samplesFor(v.arpAt) : n;
    const float punch = static_cast<float>(v.punch);
    // A curved decay follows exp(-k x) over the decay's share x, shifted and scaled to run
    // from 1 to exactly 0; k = 7 falls by about 60 dB.
    const double curveK = 7.0 * v.decayCurve;
    // Multiplying by fallStep decayN times brings fall from 1 to fallFloor. With decayCurve 1,
    // halfway through the decay fall is exp(-3.5), about 0.030, and the level about 0.029.
    const double fallStep = std::exp(-curveK / decayN), fallFloor = std::exp(-curveK);
    double fall = 1.0;
    const bool tremolo = v.tremoloDepth > 0 && v.tremoloRate > 0;
    const float tremoloDepth = static_cast<float>(v.tremoloDepth);
    const float tremoloInc = static_cast<float>(v.tremoloRate / kSampleRate);
    float tremoloPhase = 0.25f;  // a cosine: the level starts full and dips
    const float volume = static_cast<float>(v.volume);
    const double secondsPerSample = 1.0 / kSampleRate;

    // Steps are in cycles per sample: the pitch is held between 20 Hz and 0.45 of the sample rate,
    // short of the half where a tone would fold back.
    const double minInc = 20.0 / kSampleRate;
    const double maxInc = 0.45;
    double inc = v.freq / kSampleRate;
    double slide = std::exp2(v.slide / kSampleRate);
    const double slideAccel = std::exp2(v.slideAccel / kSampleRate / kSampleRate);
    const double arpFactor = std::exp2(v.arp / 12.0);
    const bool vibrato = v.vibratoDepth > 0 && v.vibratoRate > 0;
    const double vibratoOctaves = v.vibratoDepth / 12.0;
    // The vibrato phase advances once per stride, so each advance covers kVibratoStride samples.
    const float vibratoInc = static_cast<float>(v.vibratoRate / kSampleRate) * kVibratoStride;
    double vibratoBend = 1.0;
    float vibratoPhase = 0.0f;

    // A fully open low-pass is still needed if a sweep will close it; sweeping upwards from there
    // would change nothing, so the filter is skipped.
    const bool useLowpass = v.lowpass < 22050 || v.lowpassSweep < 0;
    const bool useHighpass = v.highpass > 0;
    const bool sweeping = (useLowpass && v.lowpassSweep != 0) || (useHighpass && v.highpassSweep != 0);
    const double lowpassPitch = std::log2(v.lowpass);
    // The floor of 1 keeps the logarithm finite when the high-pass is off at 0.
    const double highpassPitch = std::log2(std::max(v.highpass, 1.0));
    Svf lowpass, highpass;
    // Sweeps are in octaves per second: a low-pass of 8000 Hz with a sweep of -2 stands at 4000 Hz
    // after half a second.
    auto setFilters = [&](double t) {
        if (useLowpass) {
            lowpass.set(static_cast<float>(std::exp2(lowpassPitch + v.lowpassSweep * t)),
                        static_cast<float>(v.resonance), kRate);
        }
        if (useHighpass) {
            highpass.set(static_cast<float>(std::exp2(highpassPitch + v.highpassSweep * t)), 0.0f, kRate);
        }
    };
    // Without a sweep this is the only time the cutoffs are set.
    setFilters(0.0);

    PitchedNoise noise(seed);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const double t = i * secondsPerSample;
        if (sweeping && i % kFilterStride == 0) setFilters(t);
        if (vibrato && i % kVibratoStride == 0) {
            vibratoBend = std::exp2(vibratoOctaves * sinCycle(vibratoPhase));
            vibratoPhase = wrapPhase(vibratoPhase + vibratoInc);
        }
        // The bend is applied to a copy of the step, so vibrato and the jump never build up in
        // inc; an arp of 12 doubles the pitch.
        const double bend = i >= arpSample ? vibratoBend * arpFactor : vibratoBend;
        const float step = static_cast<float>(std::clamp(inc * bend, minInc, maxInc));
        const float duty = v.dutySweep == 0 ? static_cast<float>(std::clamp(v.duty, 0.02, 0.98))
                                            : static_cast<float>(std::clamp(v.duty + v.dutySweep * t, 0.02, 0.98));

        float s = v.wave == Wave::Noise ? noise.sample(step) : pitchedSample(v.wave, phase, step, duty);
        if (useLowpass) s = lowpass.lowpass(s);
        if (useHighpass) s = highpass.highpass(s);

        float env;
        if (i < attackN) {
            // With punch 0.5 the attack climbs to 1.5 and the sustain falls from 1.5 to 1, where
            // the decay takes over, so the stages join without a step. An attack of zero samples
            // never gets here to divide by it.
            env = (1.0f + punch) * static_cast<float>(i) / static_cast<float>(attackN);
        } else if (i < attackN + sustainN) {
            env = 1.0f + punch * (1.0f - static_cast<float>(i - attackN) / static_cast<float>(sustainN));
        } else if (curveK == 0) {
            // A straight fall needs its own branch: fallFloor would be 1 and the curved formula
            // would divide by zero.
            env = 1.0f - static_cast<float>(i - attackN - sustainN) / static_cast<float>(decayN);
        } else {
            env = static_cast<float>((fall - fallFloor) / (1.0 - fallFloor));
            fall *= fallStep;
        }
        if (tremolo) {
            env *= 1.0f - tremoloDepth * (0.5f - 0.5f * sinCycle(tremoloPhase));
            tremoloPhase = wrapPhase(tremoloPhase + tremoloInc);
        }
        // Added, not stored, since voices may overlap. The floor at 0 stops rounding at the end of
        // the decay from flipping the sign.
        out[i] += s * std::max(env, 0.0f) * volume;

        // The step is at most 0.45, so one subtraction is enough to wrap the phase.
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        inc = std::clamp(inc * slide, minInc, maxInc);
        slide *= slideAccel;
    }
}

}  // namespace

// Parses only for the errors it throws; nothing is rendered.
void checkEffect(std::string_view recipe, std::string_view sourceName) {
    parseEffect(recipe, sourceName);
}

std::vector<float> renderEffect(std::string_view text, std::string_view sourceName) {
    const EffectRecipe recipe = parseEffect(text, sourceName);
    std::vector<float> out(static_cast<std::size_t>(std::max(1, samplesFor(recipe.length))), 0.0f);
    const int total = static_cast<int>(out.size());

    float loudest = 0.0f;
    std::uint32_t seed = 0x2545F491u;
    for (const EffectVoice& voice : recipe.voices) {
        seed = seed * 747796405u + 2891336453u;  // each voice its own fixed noise
        const int start = std::min(samplesFor(voice.start), total);
        // Start and length are rounded separately and can overshoot the buffer by a sample, so the
        // voice is cut to the room left.
        const int length = std::min(samplesFor(voice.attack) + samplesFor(voice.sustain) +
                                        std::max(1, samplesFor(voice.decay)),
                                    total - start);
        renderVoice(voice, seed, out.data() + start, length);
        loudest = std::max(loudest, static_cast<float>(voice.volume));
    }
    // The peak follows the loudest voice's volume, so a recipe whose voices are all at 0.5 peaks
    // at half of kEffectPeak.
    normalisePeak(out, kEffectPeak * loudest);
    return out;
}

}  // namespace synth
