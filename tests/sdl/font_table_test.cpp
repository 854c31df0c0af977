/*
 * Runs loadFontTable on small fonts.txt files written into temporary directories and checks the
 * entries it returns or the exact text of the error it raises. The loader is given the directory
 * and finds fonts.txt in it. Entries that parse are then matched against the fonts installed on
 * the machine, so these tests pass only where the Play and DejaVu Sans faces are present. Faults
 * in the text of the list carry the file and line number, while a font that can't be found is
 * reported by family and entry name instead.
 */
#include "runtime/sdl/font_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::errorOf;
using sdl_test::TempDir;

// Drops the directory, so the checks hold wherever the system keeps its fonts.
std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

TEST(FontTable, FindsEachFaceByFamilyAndStyle) {
    TempDir dir;
    dir.write("fonts.txt",
              "# name | family | size | style | package\n"
              "fnt_Menu   |  Play  | 40 | Regular | fonts-play\n"
              "fnt_Strong | Play | 24 | bold | fonts-play   # styles ignore case\n"
              "fnt_Plain  | DejaVu Sans | 12 | Regular | fonts-dejavu-core\n");
    const std::vector<rt::sdl::FontSpec> fonts = rt::sdl::loadFontTable(dir.path());
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0].name, "fnt_Menu");
    EXPECT_EQ(fonts[0].family, "Play");
    EXPECT_EQ(fonts[0].size, 40);
    EXPECT_EQ(fonts[0].style, "Regular");
    EXPECT_EQ(fonts[0].package, "fonts-play");
    // rfind with position 0 can match only at the very start, which makes this a prefix test:
    // "Play-Regular.ttf" and "Play-Regular.otf" both give 0, anything else npos. The dot keeps
    // longer style names out.
    EXPECT_EQ(fileName(fonts[0].path).rfind("Play-Regular.", 0), 0u) << fonts[0].path;
    EXPECT_EQ(fileName(fonts[1].path).rfind("Play-Bold.", 0), 0u) << fonts[1].path;
    // DejaVu calls its plain face "Book", and lists the condensed face under the family too.
    EXPECT_EQ(fileName(fonts[2].path), "DejaVuSans.ttf");
    for (const auto& f : fonts) EXPECT_TRUE(std::filesystem::is_regular_file(f.path)) << f.path;
}

TEST(FontTable, AMissingFamilyNamesThePackageToInstall) {
    TempDir dir;
    // The first entry is good, so the error has to come from the second one, whose family is
    // misspelt.
    dir.write("fonts.txt", "fnt_Play | Play | 40 | Regular | fonts-play\n"
                           "fnt_MainMenu | Plai | 40 | Regular | fonts-play\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadFontTable(dir.path()); }),
              "font 'Plai' (fnt_MainMenu) not found: install the Debian package fonts-play");
}

TEST(FontTable, AMissingStyleListsTheStylesThereAre) {
    TempDir dir;
    dir.write("fonts.txt", "fnt_Slanted | Play | 40 | Italic | fonts-play\n");
    // The whole message is compared, so the test also relies on the installed Play family having
    // exactly these two styles.
    EXPECT_EQ(errorOf([&] { rt::sdl::loadFontTable(dir.path()); }),
              "font 'Play' (fnt_Slanted) has no style 'Italic'; it has Bold, Regular");
}

TEST(FontTable, BadLinesAreNamedByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"fnt_B | Play | 40 | Regular", "expected NAME | FAMILY | SIZE | STYLE | PACKAGE, found 4 fields"},
        {"fnt_B | Play | 40 | Regular | fonts-play | more",
         "expected NAME | FAMILY | SIZE | STYLE | PACKAGE, found 6 fields"},
        {"fnt_B | Play | big | Regular | fonts-play", "size 'big' is not a whole number of pixels"},
        {"fnt_B | Play | 0 | Regular | fonts-play", "size '0' is not a whole number of pixels"},
        {"fnt_B | Play | 401 | Regular | fonts-play", "font fnt_B is 401 px, more than the 400 px a font may have"},
        {"fnt_B | Play | 2000000000 | Regular | fonts-play",
         "font fnt_B is 2000000000 px, more than the 400 px a font may have"},
        {"fnt_B |  | 40 | Regular | fonts-play", "empty field in 'fnt_B |  | 40 | Regular | fonts-play'"},
        {"fnt_A | Play | 20 | Regular | fonts-play", "font fnt_A is listed twice"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        TempDir dir;
        // The bad line always comes third, after a good entry and a comment, so ":3:" also shows
        // that comment lines are counted. The good entry is what makes the last case a duplicate:
        // fnt_A again, though at 20 px instead of 40.
        dir.write("fonts.txt", std::string("fnt_A | Play | 40 | Regular | fonts-play\n# more\n") + line + "\n");
        EXPECT_EQ(errorOf([&] { rt::sdl::loadFontTable(dir.path()); }), dir.at("fonts.txt") + ":3: " + message);
    }
    TempDir cr;  // old Mac line ends count as lines
    cr.write("fonts.txt", "fnt_A | Play | 40 | Regular | fonts-play\r# more\rfnt_B | Play | big | Regular | fonts-play\r");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadFontTable(cr.path()); }),
              cr.at("fonts.txt") + ":3: size 'big' is not a whole number of pixels");
    // A lone carriage return and a CR LF pair in one file: two entries, with no empty third one
    // from the final pair.
    cr.write("fonts.txt", "fnt_A | Play | 40 | Regular | fonts-play\rfnt_B | Play | 20 | Bold | fonts-play\r\n");
    EXPECT_EQ(rt::sdl::loadFontTable(cr.path()).size(), 2u);
    TempDir largest;  // the limit itself is a size a font may have
    largest.write("fonts.txt", "fnt_A | Play | 400 | Regular | fonts-play\n");
    EXPECT_EQ(rt::sdl::loadFontTable(largest.path()).at(0).size, 400);
    TempDir none;
    EXPECT_EQ(errorOf([&] { rt::sdl::loadFontTable(none.path()); }), "cannot open " + none.at("fonts.txt"));
}

}  // namespace
