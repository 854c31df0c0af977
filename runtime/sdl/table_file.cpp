/*
 * Loads asset files, whole or as numbered table lines, and cuts and parses their text. The three
 * readers all go through open, where an empty `why` means success: readFileInto hands a fault back
 * to its caller, while readFile and readTable turn it into an exception. The parsers report bad
 * input by returning false instead.
 */
#include "runtime/sdl/table_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/line_reader.h"

namespace rt::sdl {

namespace {
// Opens the file to read, or says why it cannot be: the one place that decides it for every
// asset file, so that a folder or a link to itself is named as such, not read as an empty file
// (a folder opens like one) nor thrown as a file system error.
ReadFault open(std::ifstream& in, const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Tested before ec, which may be set for a missing file as well: the other way round,
    // `missing` would stay false.
    if (status.type() == std::filesystem::file_type::not_found)
        return {true, std::make_error_code(std::errc::no_such_file_or_directory).message()};
    if (ec) return {false, ec.message()};
    if (status.type() == std::filesystem::file_type::directory) return {false, "it is a directory"};
    // A device or a pipe could be read for ever.
    if (status.type() != std::filesystem::file_type::regular) return {false, "it is not a regular file"};
    // Binary, so that no platform translates the line ends on the way in.
    in.open(path, std::ios::binary);
    if (!in) return {false, std::strerror(errno)};
    return {};
}

[[noreturn]] void cannotOpen(const std::string& path, const ReadFault& fault) {
    throw std::runtime_error("cannot open " + path + (fault.missing ? "" : ": " + fault.why));
}
}  // namespace

ReadFault readFileInto(const std::string& path, std::string& text) {
    std::ifstream in;
    const ReadFault fault = open(in, path);
    if (!fault.why.empty()) return fault;
    std::ostringstream all;
    // An empty file sets the failbit of `all` here, as nothing is inserted; its text is still "",
    // so it counts as read and not as a fault.
    all << in.rdbuf();
    text = all.str();
    return {};
}

std::string readFile(const std::string& path) {
    std::string text;
    if (const ReadFault fault = readFileInto(path, text); !fault.why.empty()) cannotOpen(path, fault);
    return text;
}

std::vector<TableLine> readTable(const std::string& path) {
    std::ifstream in;
    if (const ReadFault fault = open(in, path); !fault.why.empty()) cannotOpen(path, fault);
    std::vector<TableLine> lines;
    LineReader reader(in, kMaxLineLength);
    std::string raw;
    try {
        while (reader.next(raw)) {
            const std::size_t hash = raw.find('#');
            // Without a '#', hash is npos and the whole line is kept. "speed 3 # fast" gives
            // "speed 3"; a '#' cannot be part of a value, as there is no escape for it.
            std::string text = trim(std::string_view(raw).substr(0, hash));
            if (!text.empty()) lines.push_back({reader.number(), std::move(text)});
        }
    } catch (const LineReader::TooLong& e) {
        throw std::runtime_error(lineError(path, reader.number(), e.what()));
    }
    return lines;
}

std::string trim(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    const std::size_t from = s.find_first_not_of(space);
    if (from == std::string_view::npos) return {};
    const std::size_t to = s.find_last_not_of(space);
    return std::string(s.substr(from, to - from + 1));
}

std::vector<std::string> splitWords(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Empty fields are kept, so n separators give n + 1 fields: "a,,b," gives "a", "", "b", "", and an
// empty text gives one empty field.
std::vector<std::string> splitFields(std::string_view s, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(separator, from);
        fields.push_back(trim(s.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos) return fields;
        from = at + 1;
    }
}

std::string lineError(const std::string& path, int line, const std::string& what) {
    return path + ":" + std::to_string(line) + ": " + what;
}

// Leading blanks or a '+' are refused. `out` may change even on false: "12x" leaves 12 in it,
// whereas a number too large for an int leaves it alone.
bool parseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty();
}

bool parseNumber(std::string_view s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // from_chars accepts "inf" and "nan", hence the last test.
    return ec == std::errc() && ptr == end && !s.empty() && std::isfinite(out);
}

}  // namespace rt::sdl
