#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// One meaningful line of a recipe or score: "key value" or "key = value".
// A '#' that starts the line or follows a space begins a comment, so "F#3" stays a note.
struct Line {
    int number = 0;
    std::string_view key;
    std::string_view value;  // the rest of the line, trimmed; may be empty
};

// The text of one recipe or score with its name, for errors that point at a line.
class Source {
public:
    Source(std::string_view text, std::string_view name);

    const std::vector<Line>& lines() const { return lines_; }

    // Throws Error("NAME:LINE: what").
    [[noreturn]] void fail(int line, std::string_view what) const;

    // The line's value as one number; fails on a missing, malformed or extra value.
    double number(const Line& line) const;
    // The same, also failing when the number lies outside [lo, hi].
    double number(const Line& line, double lo, double hi) const;
    // The line's value as one word; fails when there is none or more than one.
    std::string_view word(const Line& line) const;
    // The line's value split on spaces and tabs.
    static std::vector<std::string_view> words(std::string_view value);

private:
    std::string name_;
    std::vector<Line> lines_;
};

// Parses a whole token as a finite number (an optional sign, digits, a point, an exponent).
bool parseNumber(std::string_view token, double& out);
// Formats a number for messages: 0.5, 20000, 1e-05.
std::string formatNumber(double value);

}  // namespace synth
