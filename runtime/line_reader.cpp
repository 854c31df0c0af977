/*
 * Splits text into lines, either from a stream under a length cap or from a string already in
 * memory.
 */
#include "runtime/line_reader.h"

namespace rt {

bool LineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buf = in_.rdbuf();
    using Traits = std::istream::traits_type;
    int c = buf ? buf->sbumpc() : Traits::eof();
    if (c == Traits::eof()) return false;
    ++number_;
    for (; c != Traits::eof(); c = buf->sbumpc()) {
        if (c == '\n') return true;
        if (c == '\r') {
            // Peeks first, so a lone CR does not swallow the next line's first byte.
            if (buf->sgetc() == '\n') buf->sbumpc();
            return true;
        }
        if (line.size() == max_)
            throw TooLong("the line is longer than " + std::to_string(max_) + " bytes");
        line += char(c);
    }
    return true;
}

std::string_view nextLine(std::string_view text, std::size_t& pos) {
    const std::size_t from = pos;
    std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = text.size();
    // In "a\nb" pos goes 0, 2, 4; being past size() 3, it ends the caller's loop.
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    return text.substr(from, end - from);
}

}  // namespace rt
