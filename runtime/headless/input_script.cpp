/*
 * Turns a text script into a map from frame number to that frame's input events. loadInput opens
 * the file and hands the stream to parseInput, which cuts each line into words, checks the frame
 * and leaves the rest to parseEvent. The helpers throw a LineError that says only what is wrong;
 * parseInput catches it and adds the name and line number. The first bad line ends the parse, so a
 * caller gets either the whole script or an exception.
 */
#include "runtime/headless/input_script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "runtime/excerpt.h"
#include "runtime/line_reader.h"

namespace rt::headless {

namespace {
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole word has to be consumed: "12x" stops at 'x' and is refused, as are an empty word, a
// leading '+' and a value too large for long, which from_chars reports through ec.
long wholeNumber(const std::string& t, const char* what, long lo, long hi) {
    long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || v < lo || v > hi)
        throw LineError(std::string(what) + " must be a whole number from " + std::to_string(lo) +
                        (hi == LONG_MAX ? " up" : " to " + std::to_string(hi)) + ", not " + excerpt(t));
    return v;
}

double coordinate(const std::string& t, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also accepts "inf" and "nan", so a parse without error is not enough.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        throw LineError(std::string(what) + " must be a number, not " + excerpt(t));
    return v;
}

void expectWords(const std::vector<std::string>& w, std::size_t n, const char* form) {
    if (w.size() != n) throw LineError(std::string("expected '") + form + "'");
}

InputEvent parseEvent(const std::vector<std::string>& w) {
    const std::string& verb = w[1];
    // Resume is the starting type, so the "resume" branch below has only the word count to check.
    InputEvent e{InputEvent::Type::Resume};
    if (verb == "down" || verb == "move") {
        expectWords(w, 5, "N down|move SLOT X Y");
        e.type = verb == "down" ? InputEvent::Type::Down : InputEvent::Type::Move;
        e.slot = int(wholeNumber(w[2], "the slot", 0, kTouchSlots - 1));
        e.x = coordinate(w[3], "x");
        e.y = coordinate(w[4], "y");
    } else if (verb == "up") {
        expectWords(w, 3, "N up SLOT");
        e.type = InputEvent::Type::Up;
        e.slot = int(wholeNumber(w[2], "the slot", 0, kTouchSlots - 1));
    } else if (verb == "key") {
        expectWords(w, 4, "N key Escape|Backspace|R press|release");
        if (w[2] == "Escape") e.key = Key::Escape;
        else if (w[2] == "Backspace") e.key = Key::Backspace;
        else if (w[2] == "R") e.key = Key::R;
        else throw LineError("unknown key " + excerpt(w[2]) + " (Escape, Backspace or R)");
        if (w[3] == "press") e.type = InputEvent::Type::KeyPress;
        else if (w[3] == "release") e.type = InputEvent::Type::KeyRelease;
        else throw LineError("a key is 'press' or 'release', not " + excerpt(w[3]));
    } else if (verb == "resume") {
        expectWords(w, 2, "N resume");
    } else {
        throw LineError("unknown event " + excerpt(verb) + " (down, move, up, key or resume)");
    }
    return e;
}
}  // namespace

std::map<long, FrameInput> parseInput(std::istream& in, const std::string& name) {
    std::map<long, FrameInput> script;
    LineReader lines(in, kMaxLineLength);
    std::string line;
    try {
        while (lines.next(line)) {
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string t; words >> t;) w.push_back(t);
            if (w.empty()) continue;
            // parseEvent reads w[1] without looking, so a line with a frame alone has to stop
            // here.
            if (w.size() < 2) throw LineError("expected 'FRAME EVENT ...'");
            const long frame = wholeNumber(w[0], "the frame", 1, LONG_MAX);
            // Lines need not be sorted by frame, and events of one frame keep their file order: "7
            // down 0 10 20" and a later "7 up 0" give script[7] a Down and then an Up.
            script[frame].push_back(parseEvent(w));
        }
    } catch (const std::runtime_error& e) {  // a LineError or a line too long
        throw std::runtime_error(name + ":" + std::to_string(lines.number()) + ": " + e.what());
    }
    return script;
}

std::map<long, FrameInput> loadInput(const std::string& path) {
    // A directory opens like a file and reads as empty, which would pass for no input.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot read input file " + escaped(path) + ": it is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read input file " + escaped(path) + ": " + std::strerror(errno));
    return parseInput(in, escaped(path));
}

}  // namespace rt::headless
