// Bad recipes and scores fail with "NAME:LINE: what is wrong", from check and render alike.
#include <gtest/gtest.h>

#include <string>

#include "runtime/synth/synth.h"

namespace {

// One row of the tables below. Since expectMessage compares only as many characters as expected
// holds, a row may stop early: "4: the sound lasts" pins the line and the complaint but leaves the
// duration and the rest of the wording open.
struct BadText {
    const char* text;
    const char* expected;  // the start of the message, after "NAME:"
};

// The function pointer lets one helper drive both checkEffect and checkMusic. Only synth::Error is
// caught, so any other exception escapes and fails the test.
std::string messageOf(void (*check)(std::string_view, std::string_view), const char* text) {
    try {
        check(text, "bad.txt");
    } catch (const synth::Error& e) {
        return e.what();
    }
    // This can never match a row, because every expected text is given the prefix "bad.txt:", so a
    // text that passes by mistake shows up as a mismatch.
    return "(no error)";
}

// The render functions return samples, so they do not fit the void pointer messageOf takes; the
// samples are dropped here because only the error matters.
std::string renderMessage(bool music, const char* text) {
    try {
        if (music) synth::renderMusic(text, "bad.txt");
        else synth::renderEffect(text, "bad.txt");
    } catch (const synth::Error& e) {
        return e.what();
    }
    return "(no error)";
}

// Compares by prefix. substr clamps its length, so a message shorter than the expected text is
// compared whole and fails rather than throwing.
void expectMessage(const std::string& message, const BadText& bad) {
    const std::string expected = std::string("bad.txt:") + bad.expected;
    EXPECT_EQ(message.substr(0, expected.size()), expected) << "for:\n" << bad.text;
}

const BadText kBadEffects[] = {
    {"wave square\nfreq 440\nbogus 3\n", "3: unknown key 'bogus'"},
    {"duty 1.5", "1: 'duty' 1.5 is out of range (0 to 1)"},
    {"decay_curve 1.2", "1: 'decay_curve' 1.2 is out of range (0 to 1)"},
    {"tremolo_depth -0.1", "1: 'tremolo_depth' -0.1 is out of range (0 to 1)"},
    {"tremolo_rate 60", "1: 'tremolo_rate' 60 is out of range (0 to 50)"},
    {"# a comment\n\ndecay = 0.1x", "3: bad number '0.1x' for 'decay'"},
    {"decay", "1: missing value for 'decay'"},
    {"volume 0.5 0.6", "1: bad number '0.5 0.6' for 'volume'"},
    {"= 3", "1: missing key before '='"},
    {"wave sqare", "1: unknown wave 'sqare' (use square, saw, triangle, sine or noise)"},
    {"freq H4", "1: bad frequency 'H4'"},
    {"freq 10", "1: 'freq' 10 is out of range (20 to 20000)"},
    {"freq 440\nslide 1\nfreq 220", "3: 'freq' is set twice in this voice"},
    {"attack 0\nsustain 0\ndecay 0", "1: this voice has no length"},
    {"sustain 0.1\nthen\nsustain 0\ndecay 0", "2: this voice has no length"},
    {"then now", "1: 'then' stands alone on its line"},
    {"sustain 5\nthen\nthen\nthen", "4: the sound lasts"},
    {"", "1: the recipe is empty"},
    {"# only a comment\n", "1: the recipe is empty"},
};

// Faults of a whole track are put on its 'track' line, such as C8 moved up 48 semitones, which
// lands at C12, above C9. Loop time is beats * 60 / tempo: 1 beat at 240 gives 0.25 s and 100
// beats at 30 give 200 s. The latter is blamed on the 'length' line that set it. A track must fit
// the loop a whole number of times, so 3 beats against 4 fail, and so do 32 against 16.
const BadText kBadScores[] = {
    {"tempo 500", "1: 'tempo' 500 is out of range (20 to 300)"},
    {"tempo fast", "1: bad number 'fast' for 'tempo'"},
    {"wave sine", "1: 'wave' belongs in an instrument"},
    {"bogus 1", "1: unknown key 'bogus'"},
    {"instrument pad\nwave sine\ntrack lead\nnotes C4", "3: track plays unknown instrument 'lead'"},
    {"instrument pad\ntempo 80", "2: 'tempo' belongs at the top of the score"},
    {"instrument pad\nnotes C4", "2: 'notes' belongs in a track"},
    {"instrument pad\ntrack pad\nattack 1", "3: 'attack' belongs in an instrument"},
    {"instrument pad\nsustain 2", "2: 'sustain' 2 is out of range (0 to 1)"},
    {"instrument pad\nwave buzz", "2: unknown wave 'buzz'"},
    {"instrument pad\nattack 1\nattack 2", "3: 'attack' is set twice here"},
    {"instrument pad\ninstrument pad", "2: instrument 'pad' is already defined on line 1"},
    {"instrument pad pad2", "1: 'instrument' takes one value"},
    {"instrument p@d", "1: bad name 'p@d'"},
    {"instrument pad\ntrack pad\nnotes C4 H4:2", "3: bad note 'H4' in 'H4:2'"},
    {"instrument pad\ntrack pad\nnotes C4:0", "3: bad length '0' in 'C4:0'"},
    {"instrument pad\ntrack pad\nnotes C4:x", "3: bad length 'x' in 'C4:x'"},
    {"instrument pad\ntrack pad\nnotes C4+E#:1", "3: bad note 'E#' in 'C4+E#:1'"},
    {"instrument pad\ntrack pad\nnotes", "3: 'notes' needs at least one note"},
    {"instrument pad\ntrack pad\ntranspose 1.5\nnotes C4:4", "3: 'transpose' takes whole semitones"},
    {"instrument pad\ntrack pad\ntranspose 48\nnotes C8:4", "2: a note of this track lies outside C0 to C9"},
    {"instrument pad\ntrack pad\nvolume 2", "3: 'volume' 2 is out of range (0 to 1)"},
    {"instrument pad\ntrack pad\ninstrument bell", "2: track 'pad' has no notes"},
    {"instrument a\ntrack a\nnotes C4:4\ntrack a\nnotes C4:3",
     "4: track 'a' lasts 3 beats, which does not divide the loop's 4 beats"},
    {"length 16\ninstrument a\ntrack a\nnotes C4:32",
     "3: track 'a' lasts 32 beats, which does not divide the loop's 16 beats"},
    {"tempo 240\ninstrument a\ntrack a\nnotes C4:1", "3: the loop lasts 0.25 s"},
    {"tempo 30\nlength 100\ninstrument a\ntrack a\nnotes C4:100", "2: the loop lasts 200 s"},
    {"instrument a", "1: the score has no tracks"},
    {"", "1: the score has no tracks"},
};

TEST(SynthErrors, BadEffectRecipesNameTheLine) {
    for (const BadText& bad : kBadEffects) {
        // Both entry points get the same text and the same expected prefix, so a rule enforced in
        // only one of them fails here.
        expectMessage(messageOf(synth::checkEffect, bad.text), bad);
        expectMessage(renderMessage(false, bad.text), bad);
    }
}

TEST(SynthErrors, BadScoresNameTheLine) {
    for (const BadText& bad : kBadScores) {
        expectMessage(messageOf(synth::checkMusic, bad.text), bad);
        expectMessage(renderMessage(true, bad.text), bad);
    }
}

// Takes a string_view, unlike messageOf, so that a text with a zero byte inside arrives whole; a
// const char* would be cut at that byte.
std::string effectError(std::string_view text) {
    try {
        synth::checkEffect(text, "bad.txt");
    } catch (const synth::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(SynthErrors, EveryLineEndCountsAndMessagesQuoteShortAndPrintable) {
    const std::pair<std::string, std::string> cases[] = {
        {"wave square\rfreq 440\rbogus 3\r", "bad.txt:3: unknown key 'bogus'"},
        {"wave square\r\nfreq 440\r\n\r\nbogus 3\r\n", "bad.txt:4: unknown key 'bogus'"},
        {"\x01\x02\xFF 3", "bad.txt:1: unknown key '\\x01\\x02\\xFF'"},
        {std::string("bo\0gus 3", 8), "bad.txt:1: unknown key 'bo\\0gus'"},
        {"volume " + std::string(5000, '7'), "bad.txt:1: bad number '" + std::string(40, '7') + "...' for 'volume'"},
        {"wave " + std::string(100, 'q'), "bad.txt:1: unknown wave '" + std::string(40, 'q') + "...' (use "},
    };
    for (const auto& [text, message] : cases) {
        const std::string said = effectError(text);
        EXPECT_EQ(said.substr(0, message.size()), message) << said;
    }
}

// Recipes of random bytes: whatever they hold, the message is one short, printable line.
TEST(SynthErrors, RandomBytesGiveOneShortPrintableLine) {
    // The state must not start at zero, since xorshift would then yield zero for ever. It runs on
    // from one recipe to the next, so recipes of equal length still differ.
    std::uint64_t state = 88172645463325252u;  // xorshift64, seeded: a failure repeats
    for (int recipe = 0; recipe < 300; ++recipe) {
        // Lengths run from 1 to 97 bytes and come round again, so each length is tried at least
        // three times in 300 recipes.
        std::string text(std::size_t(1 + recipe % 97), ' ');
        for (char& c : text) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            c = char(state & 0xFF);
        }
        const std::string said = effectError(text);
        SCOPED_TRACE("recipe " + std::to_string(recipe));
        // Random bytes may happen to form a valid recipe, which is no failure, and there is then
        // no message to examine.
        if (said == "(no error)") continue;
        EXPECT_EQ(said.rfind("bad.txt:", 0), 0u) << said;
        EXPECT_LE(said.size(), 200u);
        // A line break is below 0x20, so this also proves the message is a single line. Bytes from
        // 0x80 up fail whether char is signed (they are negative) or unsigned (they are above
        // 0x7E).
        for (const char c : said) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int((unsigned char)c);
    }
}

// Guards the other side of the tables above: a parser that rejected everything would pass those
// but not this.
TEST(SynthErrors, GoodTextPasses) {
    // Both spellings of a line, comments after values, and a sharp that is not a comment.
    EXPECT_NO_THROW(synth::checkEffect("wave = sine   # soft\nfreq F#5\r\ndecay 0.2\n", "ok.sfx"));
    EXPECT_NO_THROW(synth::checkMusic(
        "tempo = 90\ninstrument lead # a comment\nwave triangle\ntrack lead\nnotes F#3:1 r Bb2+D3:2\n",
        "ok.score"));
}

}  // namespace
