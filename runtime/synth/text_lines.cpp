/*
 * Turns recipe or score text into keyed lines and reads their values as numbers or words. The
 * Source constructor splits the text once; the number and word methods then work on one Line at a
 * time, and complaints go through fail, which adds the source name and line. Keys and values are
 * views, not copies, so the text passed in must outlive the Source and whatever word returns.
 */
#include "runtime/synth/text_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/excerpt.h"
#include "runtime/line_reader.h"
#include "runtime/synth/synth.h"

namespace synth {
namespace {

using rt::excerpt;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view stripComment(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '#' && (i == 0 || isSpace(s[i - 1]))) return s.substr(0, i);
    }
    return s;
}

}  // namespace

Source::Source(std::string_view text, std::string_view name) : name_(name) {
    int number = 0;
    std::size_t pos = 0;
    // Ends only once nextLine has moved pos beyond text.size(), so empty text still gets one pass.
    while (pos <= text.size()) {
        // Counted before blank lines are skipped, so messages match the line numbers of the text.
        ++number;
        const std::string_view body = trim(stripComment(rt::nextLine(text, pos)));
        if (body.empty()) continue;

        // "cutoff=800", "cutoff = 800" and "cutoff 800" all give key "cutoff" and value "800".
        std::size_t keyEnd = 0;
        while (keyEnd < body.size() && !isSpace(body[keyEnd]) && body[keyEnd] != '=') ++keyEnd;
        if (keyEnd == 0) fail(number, "missing key before '='");
        std::string_view rest = trim(body.substr(keyEnd));
        if (!rest.empty() && rest.front() == '=') rest = trim(rest.substr(1));
        lines_.push_back(Line{number, body.substr(0, keyEnd), rest});
    }
}

void Source::fail(int line, std::string_view what) const {
    throw Error(name_ + ":" + std::to_string(line) + ": " + std::string(what));
}

double Source::number(const Line& line) const {
    const std::string key(line.key);
    if (line.value.empty()) fail(line.number, "missing value for " + excerpt(key));
    double value = 0;
    // The whole value is one token here, so "1 2" fails as a bad number.
    if (!parseNumber(line.value, value)) {
        fail(line.number, "bad number " + excerpt(line.value) + " for " + excerpt(key));
    }
    return value;
}

double Source::number(const Line& line, double lo, double hi) const {
    const double value = number(line);
    // Both bounds are allowed. A NaN would slip past these comparisons, but parseNumber has
    // already refused it.
    if (value < lo || value > hi) {
        fail(line.number, excerpt(line.key) + " " + formatNumber(value) +
                              " is out of range (" + formatNumber(lo) + " to " + formatNumber(hi) +
                              ")");
    }
    return value;
}

std::string_view Source::word(const Line& line) const {
    const std::string key(line.key);
    const auto parts = words(line.value);
    if (parts.empty()) fail(line.number, "missing value for " + excerpt(key));
    if (parts.size() > 1) {
        fail(line.number, excerpt(key) + " takes one value, got " + excerpt(line.value));
    }
    return parts.front();
}

std::vector<std::string_view> Source::words(std::string_view value) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && isSpace(value[i])) ++i;
        const std::size_t start = i;
        while (i < value.size() && !isSpace(value[i])) ++i;
        // Trailing space leaves start equal to i, so no empty word is added.
        if (i > start) out.push_back(value.substr(start, i - start));
    }
    return out;
}

bool parseNumber(std::string_view token, double& out) {
    // from_chars accepts a leading minus but not a plus.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    const char* first = token.data();
    const char* last = first + token.size();
    const auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::general);
    // from_chars stops quietly at the first unusable character and also reads "inf" and "nan",
    // hence the extra tests. On "12x" this returns false with out already set to 12.
    return ec == std::errc{} && ptr == last && std::isfinite(out);
}

std::string formatNumber(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

}  // namespace synth
