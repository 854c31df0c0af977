/*
 * Turns score text into a Score in one pass over its lines, then checks the whole. Plain number
 * settings go through tables that tie a key to a member and a range, while waves, notes and
 * transpose have code of their own. Keys before the first header belong to the score; an
 * instrument or track header opens a section that the keys after it fill, and a track can name
 * only an instrument defined above it. A track is checked when its section ends, but loop length
 * and fit have to wait until the last line is read.
 */
#include "runtime/synth/score.h"

#include <algorithm>
#include <cmath>

#include "runtime/excerpt.h"
#include "runtime/synth/notes.h"
#include "runtime/synth/text_lines.h"

namespace synth {
namespace {

// Ties a key to the double member it sets and the bounds passed to Source::number, so a further
// number setting of an owner needs just one more row.
template <class Owner>
struct NumberKey {
    std::string_view name;
    double Owner::*field;
    double lo, hi;
};

// "length" fills beats, and its lower bound of 1 keeps a given length apart from the default 0,
// which parseScore takes to mean not given.
constexpr NumberKey<Score> kScoreKeys[] = {
    {"tempo", &Score::tempo, 20, 300},
    {"length", &Score::beats, 1, 1000},
    {"volume", &Score::volume, 0, 1},
    {"echo", &Score::echo, 0, 16},
    {"echo_feedback", &Score::echoFeedback, 0, 0.9},
    {"echo_mix", &Score::echoMix, 0, 1},
    {"reverb", &Score::reverb, 0, 1},
    {"reverb_size", &Score::reverbSize, 0, 1},
};

// The extremes are usable as they stand: addNote clamps duty to 0.02 to 0.98 and raises attack and
// release to its own shortest times, so 0 is accepted here.
constexpr NumberKey<Instrument> kInstrumentKeys[] = {
    {"duty", &Instrument::duty, 0, 1},
    {"detune", &Instrument::detune, 0, 100},
    {"vibrato", &Instrument::vibrato, 0, 100},
    {"vibrato_rate", &Instrument::vibratoRate, 0, 20},
    {"attack", &Instrument::attack, 0, 10},
    {"decay", &Instrument::decay, 0, 10},
    {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, 0, 10},
    {"lowpass", &Instrument::lowpass, 20, 22050},
    {"resonance", &Instrument::resonance, 0, 1},
    {"highpass", &Instrument::highpass, 0, 20000},
    {"volume", &Instrument::volume, 0, 1},
};

constexpr NumberKey<Track> kTrackKeys[] = {
    {"volume", &Track::volume, 0, 1},
};

enum class Section { Top, Instrument, Track };

// Returns false and leaves owner alone when the table lacks the key, so the caller can still work
// out which message fits.
template <class Owner, std::size_t N>
bool setNumber(const Source& src, const Line& line, const NumberKey<Owner> (&keys)[N], Owner& owner) {
    for (const auto& key : keys) {
        if (key.name == line.key) {
            owner.*key.field = src.number(line, key.lo, key.hi);
            return true;
        }
    }
    return false;
}

template <class Owner, std::size_t N>
bool hasKey(const NumberKey<Owner> (&keys)[N], std::string_view name) {
    return std::any_of(std::begin(keys), std::end(keys), [&](const auto& k) { return k.name == name; });
}

using rt::excerpt;

std::string_view sectionName(const Source& src, const Line& line) {
    const std::string_view name = src.word(line);
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) src.fail(line.number, "bad name " + excerpt(name) + " (letters, digits, _ and -)");
    }
    return name;
}

// "C4", "C4:2", "C4+E4+G4:4", "r:1"; a token without ":BEATS" keeps the track's last length.
void addNotes(const Source& src, const Line& line, Track& track, double& lastBeats) {
    const auto tokens = Source::words(line.value);
    if (tokens.empty()) src.fail(line.number, "'notes' needs at least one note");
    for (const std::string_view token : tokens) {
        const std::size_t colon = token.find(':');
        const std::string_view pitches = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            const std::string_view length = token.substr(colon + 1);
            double beats = 0;
            if (!parseNumber(length, beats) || beats <= 0 || beats > 1000) {
                src.fail(line.number, "bad length " + excerpt(length) + " in " + excerpt(token) +
                                          " (a number of beats above 0)");
            }
            // lastBeats belongs to the caller, so a length carries over to the track's next notes
            // line: after "C4:2", a lone "E4" on the line below also lasts 2 beats.
            lastBeats = beats;
        }
        // A rest stores no note, yet its length is kept above and still moves the track on below.
        if (pitches != "r") {
            std::size_t from = 0;
            while (true) {
                // Without a further '+', npos as the count takes the rest of the token. A trailing
                // '+', as in "C4+", leaves an empty name, which noteNumber turns down.
                const std::size_t plus = pitches.find('+', from);
                const std::string_view name = pitches.substr(from, plus == std::string_view::npos ? plus : plus - from);
                const auto midi = noteNumber(name);
                if (!midi) {
                    src.fail(line.number, "bad note " + excerpt(name) + " in " + excerpt(token) +
                                              " (a note such as C4, F#3, Bb2, a chord such as "
                                              "C4+E4, or r for a rest)");
                }
                // The notes of a chord share one start, because track.beats moves on only after
                // the whole token. "C4:2 E4+G4" puts C4 at beat 0, E4 and G4 at beat 2, and ends
                // the track at beat 4.
                track.notes.push_back(ScoreNote{track.beats, lastBeats, *midi});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        track.beats += lastBeats;
    }
}

// Runs once the section is over, because a transpose line may come after the notes it shifts.
// Requiring beats above 0 also protects parseScore's division by track.beats. A track made only of
// rests passes.
void finishTrack(const Source& src, const Score& score, const Track& track) {
    if (track.beats <= 0) {
        src.fail(track.line, "track " + excerpt(score.instruments[track.instrument].name) + " has no notes");
    }
    for (const ScoreNote& note : track.notes) {
        const int midi = note.midi + track.transpose;
        // 12 is C0 and 120 is C9. noteNumber can give 11 for Cb0, which passes only if the
        // transpose lifts it.
        if (midi < 12 || midi > 120) {
            src.fail(track.line, "a note of this track lies outside C0 to C9 (after its transpose)");
        }
    }
}

}  // namespace

Score parseScore(std::string_view text, std::string_view sourceName) {
    const Source src(text, sourceName);
    Score score;
    Section section = Section::Top;
    std::vector<std::string_view> seen;  // keys given in the current section
    double lastBeats = 1;
    int lengthLine = 0;

    for (const Line& line : src.lines()) {
        if (line.key == "instrument" || line.key == "track") {
            // The open track has to be checked before a new header changes the section or adds
            // another track behind it.
            if (section == Section::Track) finishTrack(src, score, score.tracks.back());
            const std::string_view name = sectionName(src, line);
            // Each section starts afresh, so every instrument and track can set its own volume.
            seen.clear();
            if (line.key == "instrument") {
                for (const Instrument& other : score.instruments) {
                    if (other.name == name) {
                        src.fail(line.number, "instrument " + excerpt(name) + " is already defined on line " +
                                                  std::to_string(other.line));
                    }
                }
                Instrument instrument;
                instrument.name = std::string(name);
                instrument.line = line.number;
                score.instruments.push_back(instrument);
                section = Section::Instrument;
            } else {
                const auto found = std::find_if(score.instruments.begin(), score.instruments.end(),
                                                [&](const Instrument& i) { return i.name == name; });
                if (found == score.instruments.end()) {
                    src.fail(line.number, "track plays unknown instrument " + excerpt(name) +
                                              " (define it above with an 'instrument' line)");
                }
                Track track;
                // An index stays valid when instruments defined after this track make the vector
                // reallocate; a pointer into it would not.
                track.instrument = static_cast<int>(found - score.instruments.begin());
                track.line = line.number;
                score.tracks.push_back(track);
                lastBeats = 1;
                section = Section::Track;
            }
            continue;
        }

        // Notes lines may repeat within a track, each carrying on where the last one ended; other
        // keys may appear once per section.
        if (line.key != "notes") {
            if (std::find(seen.begin(), seen.end(), line.key) != seen.end()) {
                src.fail(line.number, excerpt(line.key) + " is set twice here");
            }
            seen.push_back(line.key);
        }

        bool known = false;
        switch (section) {
            case Section::Top:
                known = setNumber(src, line, kScoreKeys, score);
                if (line.key == "length") lengthLine = line.number;
                break;
            case Section::Instrument: {
                Instrument& instrument = score.instruments.back();
                if (line.key == "wave") {
                    const std::string_view name = src.word(line);
                    const auto wave = waveNamed(name);
                    if (!wave) {
                        src.fail(line.number, "unknown wave " + excerpt(name) + " (use " + std::string(kWaveNames) + ")");
                    }
                    instrument.wave = *wave;
                    known = true;
                } else {
                    known = setNumber(src, line, kInstrumentKeys, instrument);
                }
                break;
            }
            case Section::Track: {
                Track& track = score.tracks.back();
                if (line.key == "notes") {
                    addNotes(src, line, track, lastBeats);
                    known = true;
                } else if (line.key == "transpose") {
                    const double t = src.number(line, -48, 48);
                    // Checked before the cast, which would otherwise cut 1.5 down to 1 without a
                    // word.
                    if (t != std::floor(t)) src.fail(line.number, "'transpose' takes whole semitones");
                    track.transpose = static_cast<int>(t);
                    known = true;
                } else {
                    known = setNumber(src, line, kTrackKeys, track);
                }
                break;
            }
        }
        if (known) continue;

        // The key does not fit this section, so see whether another one would take it and say
        // where it belongs. "volume" never gets this far, since all three tables hold it.
        const std::string key(line.key);
        if (section != Section::Top && hasKey(kScoreKeys, key)) {
            src.fail(line.number, excerpt(key) + " belongs at the top of the score, before the first instrument");
        }
        if (section != Section::Instrument && (key == "wave" || hasKey(kInstrumentKeys, key))) {
            src.fail(line.number, excerpt(key) + " belongs in an instrument");
        }
        if (section != Section::Track && (key == "notes" || key == "transpose")) {
            src.fail(line.number, excerpt(key) + " belongs in a track");
        }
        src.fail(line.number, "unknown key " + excerpt(key));
    }
    // No header follows the last track, so its check happens here.
    if (section == Section::Track) finishTrack(src, score, score.tracks.back());
    if (score.tracks.empty()) src.fail(src.lines().empty() ? 1 : src.lines().back().number, "the score has no tracks");

    // Noted before beats is filled in below, since afterwards a derived length looks the same as a
    // given one.
    const bool lengthGiven = score.beats > 0;
    if (!lengthGiven) {
        for (const Track& track : score.tracks) score.beats = std::max(score.beats, track.beats);
    }
    for (const Track& track : score.tracks) {
        // Every track must fill the loop with whole passes: 4 beats in a loop of 16 make 4, but 6
        // beats make 2.67 and fail. The tolerance absorbs rounding from adding up fractional
        // lengths. The 0.5 test catches a track so much longer than the loop that passes falls
        // within the tolerance of 0.
        const double passes = score.beats / track.beats;
        if (std::fabs(passes - std::round(passes)) > 1e-6 || passes < 0.5) {
            src.fail(track.line, "track " + excerpt(score.instruments[track.instrument].name) + " lasts " +
                                     formatNumber(track.beats) + " beats, which does not divide the loop's " +
                                     formatNumber(score.beats) + " beats");
        }
    }
    // At 90 beats per minute, 180 beats last exactly 120 s and still pass. A derived length has no
    // line of its own, so the first track's is named instead. addNote counts on the lower limit
    // when it wraps its position with a single subtraction.
    if (score.seconds() < kMinLoopSeconds || score.seconds() > kMaxLoopSeconds) {
        src.fail(lengthGiven ? lengthLine : score.tracks.front().line,
                 "the loop lasts " + formatNumber(score.seconds()) + " s; keep it between " +
                     formatNumber(kMinLoopSeconds) + " and " + formatNumber(kMaxLoopSeconds) + " s");
    }
    return score;
}

}  // namespace synth
