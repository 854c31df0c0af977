#pragma once
#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// Line-based files end their lines with LF, CR LF or a lone CR (old Mac files); all three
// count as one line end everywhere the game reads such a file.

// The longest line any of those files may have: far beyond a real one, small enough that a
// runaway file is refused at once.
inline constexpr std::size_t kMaxLineLength = 4096;

// Reads a stream one line at a time, holding at most `maxLength` bytes of a line: a longer
// line is refused as soon as it passes the cap, so a file with no line end (/dev/zero)
// costs no more memory than a short one.
class LineReader {
public:
    struct TooLong : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    LineReader(std::istream& in, std::size_t maxLength) : in_(in), max_(maxLength) {}

    // The next line without its end; false when the text is over. Throws TooLong ("the
    // line is longer than M bytes"); number() is then the long line's.
    bool next(std::string& line);
    int number() const { return number_; }  // of the line last read, from 1

private:
    std::istream& in_;
    std::size_t max_;
    int number_ = 0;
};

// The line that starts at `pos` in a whole text (without its end); moves `pos` past the
// line end. Call while pos <= text.size(): the text after its last line end is a last line.
std::string_view nextLine(std::string_view text, std::size_t& pos);

}  // namespace rt
