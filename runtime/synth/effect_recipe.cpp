/*
 * Turns the text of a sound effect into a checked list of voices with their start times.
 * parseEffect walks the lines once, writing each key into a single working voice; a then or with
 * line closes that voice through finishVoice, stores a copy and moves the anchor the next one
 * starts from. Numeric keys go through kNumberKeys, while wave and freq have their own branches.
 * Errors go through Source::fail with a line number, and the code after such a call relies on it
 * not returning.
 */
#include "runtime/synth/effect_recipe.h"

#include <algorithm>
#include <string>

#include "runtime/excerpt.h"
#include "runtime/synth/notes.h"
#include "runtime/synth/text_lines.h"

namespace synth {
namespace {

using rt::excerpt;

// The pointer to member lets one statement in parseEffect store into whichever voice field the key
// names; lo and hi are the limits handed to Source::number.
struct NumberKey {
    std::string_view name;
    double EffectVoice::*field;
    double lo, hi;
};

// The search and the duplicate check both take their size from this table, so a new numeric key
// needs a field and a row here.
constexpr NumberKey kNumberKeys[] = {
    {"slide", &EffectVoice::slide, -20, 20},
    {"slide_accel", &EffectVoice::slideAccel, -100, 100},
    {"vibrato_depth", &EffectVoice::vibratoDepth, 0, 12},
    {"vibrato_rate", &EffectVoice::vibratoRate, 0, 50},
    {"arp", &EffectVoice::arp, -48, 48},
    {"arp_at", &EffectVoice::arpAt, 0, kMaxEffectSeconds},
    {"duty", &EffectVoice::duty, 0, 1},
    {"duty_sweep", &EffectVoice::dutySweep, -10, 10},
    {"attack", &EffectVoice::attack, 0, 5},
    {"sustain", &EffectVoice::sustain, 0, 5},
    {"punch", &EffectVoice::punch, 0, 1},
    {"decay", &EffectVoice::decay, 0, 5},
    {"decay_curve", &EffectVoice::decayCurve, 0, 1},
    {"tremolo_depth", &EffectVoice::tremoloDepth, 0, 1},
    {"tremolo_rate", &EffectVoice::tremoloRate, 0, 50},
    {"lowpass", &EffectVoice::lowpass, 20, 22050},
    {"lowpass_sweep", &EffectVoice::lowpassSweep, -20, 20},
    {"resonance", &EffectVoice::resonance, 0, 1},
    {"highpass", &EffectVoice::highpass, 0, 20000},
    {"highpass_sweep", &EffectVoice::highpassSweep, -20, 20},
    {"volume", &EffectVoice::volume, 0, 1},
    {"delay", &EffectVoice::delay, 0, 5},
};

constexpr std::size_t kNumberKeyCount = std::size(kNumberKeys);

// Must run before the voice is stored and before the anchor moves, as both need the final start.
void finishVoice(const Source& src, EffectVoice& voice, double anchor) {
    if (voice.duration() <= 0) {
        src.fail(voice.line, "this voice has no length: give attack, sustain or decay a time");
    }
    voice.start = anchor + voice.delay;
}

}  // namespace

EffectRecipe parseEffect(std::string_view text, std::string_view sourceName) {
    const Source src(text, sourceName);
    if (src.lines().empty()) src.fail(1, "the recipe is empty");

    EffectRecipe recipe;
    // The one working voice is reused, so a later voice inherits every setting it does not give
    // itself; only the delay, the line number and the seen flags are reset between voices.
    EffectVoice voice;
    voice.line = src.lines().front().number;
    double anchor = 0;  // where the current voice starts before its own delay
    // Keys given in the current voice, to catch one set twice: index kNumberKeyCount is wave,
    // the one after it freq.
    std::vector<bool> seen(kNumberKeyCount + 2, false);

    for (const Line& line : src.lines()) {
        if (line.key == "then" || line.key == "with") {
            if (!line.value.empty()) {
                src.fail(line.number, excerpt(line.key) + " stands alone on its line");
            }
            finishVoice(src, voice, anchor);
            recipe.voices.push_back(voice);
            // After a voice with anchor 0, delay 0.05, sustain 0.1 and decay 0.2, then puts the
            // next anchor at 0.35 and with puts it at 0.05: the delay already taken is part of
            // both.
            anchor = line.key == "then" ? voice.start + voice.duration() : voice.start;
            voice.delay = 0;
            voice.line = line.number;
            std::fill(seen.begin(), seen.end(), false);
            continue;
        }

        std::size_t index = 0;
        if (line.key == "wave") {
            index = kNumberKeyCount;
        } else if (line.key == "freq") {
            index = kNumberKeyCount + 1;
        } else {
            while (index < kNumberKeyCount && kNumberKeys[index].name != line.key) ++index;
            if (index == kNumberKeyCount) {
                src.fail(line.number, "unknown key " + excerpt(line.key));
            }
        }
        if (seen[index]) {
            src.fail(line.number, excerpt(line.key) + " is set twice in this voice");
        }
        seen[index] = true;

        if (index == kNumberKeyCount) {
            const std::string_view name = src.word(line);
            const auto wave = waveNamed(name);
            if (!wave) {
                src.fail(line.number, "unknown wave " + excerpt(name) + " (use " +
                                          std::string(kWaveNames) + ")");
            }
            voice.wave = *wave;
        } else if (index == kNumberKeyCount + 1) {
            // A frequency in Hz or a note name.
            const std::string_view value = src.word(line);
            if (const auto note = noteNumber(value)) {
                voice.freq = noteFrequency(*note);
            } else {
                // hz is only a test of whether the text is a number, for a message that mentions
                // notes; the value kept is read below, with its range.
                double hz = 0;
                if (!parseNumber(value, hz)) {
                    src.fail(line.number, "bad frequency " + excerpt(value) +
                                              " (a number of Hz or a note such as A4, F#3)");
                }
                voice.freq = src.number(line, 20, 20000);
            }
        } else {
            const NumberKey& key = kNumberKeys[index];
            voice.*key.field = src.number(line, key.lo, key.hi);
        }
    }
    // No separator follows the last voice, so it is closed here; a recipe without then or with
    // yields exactly one.
    finishVoice(src, voice, anchor);
    recipe.voices.push_back(voice);

    // The last voice need not end last, since a with voice may be shorter than the one it joins.
    for (const EffectVoice& v : recipe.voices) {
        recipe.length = std::max(recipe.length, v.start + v.duration());
    }
    if (recipe.length > kMaxEffectSeconds) {
        src.fail(recipe.voices.back().line, "the sound lasts " + formatNumber(recipe.length) +
                                                " s, longer than the " +
                                                formatNumber(kMaxEffectSeconds) + " s allowed");
    }
    return recipe;
}

}  // namespace synth
