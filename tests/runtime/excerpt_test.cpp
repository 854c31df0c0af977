#include "runtime/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Excerpt, QuotesShortPrintableTextAsItIs) {
    EXPECT_EQ(rt::excerpt("fly"), "'fly'");
    EXPECT_EQ(rt::excerpt(""), "''");
    EXPECT_EQ(rt::excerpt("a b ~ {}"), "'a b ~ {}'");
}

TEST(Excerpt, EscapesEveryByteOutsidePrintableAscii) {
    // The NUL case passes its length of 5, since a plain literal would end at the zero byte and
    // test just "do".
    const std::pair<std::string, std::string> cases[] = {
        {std::string("do\0wn", 5), "'do\\0wn'"},
        {"a\tb", "'a\\tb'"},
        {"a\rb\nc", "'a\\rb\\nc'"},
        {"back\\slash", "'back\\\\slash'"},
        {"\x01\x1F", "'\\x01\\x1F'"},
        {"\x7F", "'\\x7F'"},
        {"\xC3\xA9\xFF", "'\\xC3\\xA9\\xFF'"},
        {" ", "' '"},  // the first printable byte stays
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(rt::excerpt(text), shown) << shown;
}

TEST(Excerpt, CutsAfterTheLimitWithAnEllipsis) {
    const std::string forty(40, '7');
    EXPECT_EQ(rt::excerpt(forty), "'" + forty + "'");
    // Forty-one bytes are one too many: forty stay and the dots come on top, inside the closing
    // quote.
    EXPECT_EQ(rt::excerpt(forty + "8"), "'" + forty + "...'");
    EXPECT_EQ(rt::excerpt(std::string(10'000'000, '1')), "'" + std::string(40, '1') + "...'");
    EXPECT_EQ(rt::excerpt("abcdef", 3), "'abc...'");
    EXPECT_EQ(rt::excerpt("abc", 3), "'abc'");
    // The limit counts the text's bytes, not the escapes: a cut never splits an escape.
    EXPECT_EQ(rt::excerpt(std::string(5, '\0'), 2), "'\\0\\0...'");
}

// Paths are shown whole and unquoted, with the same escapes.
TEST(Excerpt, EscapedTextIsWholeAndUnquoted) {
    EXPECT_EQ(rt::escaped("/tmp/a b.png"), "/tmp/a b.png");
    EXPECT_EQ(rt::escaped("/tmp/a\nb/\x1B[2J\\.png"), "/tmp/a\\nb/\\x1B[2J\\\\.png");
    const std::string name(5000, 'x');
    EXPECT_EQ(rt::escaped(name + "\t"), name + "\\t");
}

}  // namespace
