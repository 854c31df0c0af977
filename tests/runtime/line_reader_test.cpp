/*
 * Checks two ways of splitting text on LF, CR and CRLF: LineReader, which pulls lines from a
 * stream under a length cap and numbers them, and nextLine, which walks a text already in memory
 * by a position. They agree on what ends a line but differ on what follows the last end.
 */
#include "runtime/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Collects lines until next returns false, checking on the way that numbers start at 1 and rise by
// one with each line.
std::vector<std::string> readAll(const std::string& text, std::size_t cap = 100) {
    std::istringstream in(text);
    rt::LineReader reader(in, cap);
    std::vector<std::string> lines;
    for (std::string line; reader.next(line);) {
        lines.push_back(line);
        EXPECT_EQ(reader.number(), int(lines.size()));
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, EveryLineEndCountsOnce) {
    const std::pair<std::string, Lines> cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},                 // old Mac line ends
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},  // mixed, the last line without an end
        {"\n\r\n\r", {"", "", ""}},             // blank lines still count
        {"a\n\rb", {"a", "", "b"}},             // LF then CR is two line ends
        {"", {}},
        {"no end", {"no end"}},
        {std::string("nul\0inside\n", 11), {std::string("nul\0inside", 10)}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(readAll(text), lines);
}

// The cap counts the line without its end: eight characters plus a line feed pass a cap of 8.
TEST(LineReader, ALineAtTheCapIsReadAndOnePastItIsRefusedByNumber) {
    EXPECT_EQ(readAll("ok\n" + std::string(8, 'x') + "\n", 8), (Lines{"ok", std::string(8, 'x')}));
    std::istringstream in("ok\r" + std::string(9, 'x') + "\r");
    rt::LineReader reader(in, 8);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    try {
        reader.next(line);
        ADD_FAILURE() << "a 9-byte line passed a cap of 8";
    } catch (const rt::LineReader::TooLong& e) {
        EXPECT_STREQ(e.what(), "the line is longer than 8 bytes");
        EXPECT_EQ(reader.number(), 2);
    }
}

// An endless run of zero bytes, counting what is taken from it.
class Zeros : public std::streambuf {
public:
    std::size_t taken = 0;

protected:
    // A peek shows a zero without consuming it, so just uflow, which takes the byte, adds to the
    // count.
    int_type underflow() override { return 0; }
    int_type uflow() override {
        ++taken;
        return 0;
    }
};

TEST(LineReader, AnEndlessLineStopsAtTheCap) {
    Zeros zeros;
    std::istream in(&zeros);
    rt::LineReader reader(in, rt::kMaxLineLength);
    std::string line;
    EXPECT_THROW(reader.next(line), rt::LineReader::TooLong);
    // One byte past the cap has to be taken to learn that the line is too long, and reading stops
    // there.
    EXPECT_EQ(zeros.taken, rt::kMaxLineLength + 1);
    // Leaves room for a string that doubles as it grows, while still bounding the memory used.
    EXPECT_LE(line.capacity(), 2 * rt::kMaxLineLength);
}

TEST(NextLine, SplitsAWholeTextOnTheSameLineEnds) {
    const std::pair<std::string, Lines> cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b", ""}},  // the text after the last end is a last, empty line
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) {
        Lines got;
        // The bound includes text.size(), so an empty text gives one empty line, as does the place
        // after a final line end. The loop ends once nextLine moves pos beyond the size.
        for (std::size_t pos = 0; pos <= text.size();) got.emplace_back(rt::nextLine(text, pos));
        EXPECT_EQ(got, lines);
    }
}

}  // namespace
