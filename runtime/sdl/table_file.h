#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl {

// One meaningful line of an asset table: comments ('#' to the end) and blanks are dropped.
struct TableLine {
    int number;        // 1-based, for error messages
    std::string text;  // trimmed
};

// Why a file could not be read.
struct ReadFault {
    bool missing = false;  // there is no such file
    std::string why;       // "" when it was read; else "it is a directory", "it is not a regular
                           // file" or the system's reason ("Permission denied", ...)
};

// Lines end with LF, CR LF or a lone CR. Throws std::runtime_error("cannot open PATH") when
// there is no such file, "cannot open PATH: WHY" (see ReadFault) when it cannot be read, and
// "PATH:LINE: ..." for a line past rt::kMaxLineLength.
std::vector<TableLine> readTable(const std::string& path);
// The whole file, or the same errors.
std::string readFile(const std::string& path);
// The whole file into `text`, or what kept it from being read.
ReadFault readFileInto(const std::string& path, std::string& text);

std::string trim(std::string_view s);
std::vector<std::string> splitWords(std::string_view s);
std::vector<std::string> splitFields(std::string_view s, char separator);  // each trimmed

// "PATH:LINE: what", the shape of every table error.
std::string lineError(const std::string& path, int line, const std::string& what);

// Parses a whole decimal number; false on anything else.
bool parseInt(std::string_view s, int& out);
bool parseNumber(std::string_view s, double& out);

}  // namespace rt::sdl
