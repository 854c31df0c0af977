/*
 * The tests feed SVG text to svgDocumentError, which answers an empty string for a complete
 * document and otherwise one message with the line and the fault. Two tables pin this down: texts
 * that must pass, and broken texts paired with the exact message expected. The last test runs the
 * same check over the sprite files on disk, first whole and then cut short at many lengths. It
 * needs ZEPPIK_ASSETS_DIR to be a string literal, since "/sprites" is joined to it at compile
 * time.
 */
#include "runtime/sdl/svg_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/sdl/table_file.h"

namespace {

using rt::sdl::svgDocumentError;

// Angle brackets count as markup only where a tag can stand: the '>' in class="x > y", the "b>c"
// inside the DOCTYPE and the </g> inside CDATA must neither end nor close anything.
TEST(SvgDocument, WholeDocumentsPass) {
    const char* whole[] = {
        R"(<svg width="2px" height="2px"><rect width="2" height="2"/></svg>)",
        "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE svg [ <!ENTITY a \"b>c\"> ]>\n"
        "<svg><g id='a' class=\"x > y\"><path d=\"M0 0\"></path ></g></svg>\n<!-- the end -->\n\n",
        "<svg/>",
        "<svg><style><![CDATA[ .a{fill:red} </g> ]]></style><text>&lt;&#60;&#x3C;</text></svg>",
        "<svg>\r<g>\r</g>\r</svg>\r",
        "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><a xlink:href=\"#x\" data-v1.2=\"\"/></svg>",
    };
    for (const char* text : whole) EXPECT_EQ(svgDocumentError(text), "") << text;
}

TEST(SvgDocument, BrokenDocumentsSayWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1: no <svg> element"},
        {"  \n<!-- only a comment -->\n", "line 3: no <svg> element"},
        {"this is no picture", "line 1: text 'this is no picture' before the <svg> element"},
        {"<html></html>", "line 1: the root element is <html>, not <svg>"},
        {"<svg>\n<g>\n<rect/>", "line 3: the text ends before <g> of line 2 is closed"},
        {"<svg>\n<g>\n</svg>", "line 3: </svg> closes <g> of line 2"},
        {"<svg>\n<rect width=\"2\"", "line 2: the <rect> tag is never closed"},
        {"<svg><rect width=\"2/><g x=\"1\"/></svg>", "line 1: the value of attribute width of the <rect> tag holds a '<'"},
        {"<svg><rect width=\"2", "line 1: the value of attribute width of the <rect> tag is never closed"},
        {"<svg><rect width=2/></svg>", "line 1: attribute width of the <rect> tag has no quoted value"},
        {"<svg><rect hidden/></svg>", "line 1: attribute hidden of the <rect> tag has no value"},
        {"<svg><rect a=\"1\"b=\"2\"/></svg>", "line 1: the <rect> tag has no space before 'b=\"2\"/></svg>'"},
        {"<svg></svg><svg></svg>", "line 1: text '<svg></svg>' after the closing </svg>"},
        {"<svg></svg>\ntrailing", "line 2: text 'trailing' after the closing </svg>"},
        {"<svg><!-- cut", "line 1: a comment is never closed"},
        {"<svg><style><![CDATA[ cut", "line 1: a CDATA section is never closed"},
        {"<svg></sv", "line 1: the </sv> tag is never closed"},
        {"<svg><", "line 1: the text ends inside a tag"},
        {"<svg>< g/></svg>", "line 1: no name for a tag"},
        {"<svg>a & b</svg>", "line 1: a '&' that starts no character reference"},
        {"<!DOCTYPE svg [ <!ENTITY a \"b\"> ", "line 1: the DOCTYPE is never closed"},
        {"<svg>\r\n\r\n<g>\r\r</svg>", "line 5: </svg> closes <g> of line 3"},  // CR LF and CR count once
        {"<svg><g\x01/></svg>", "line 1: the <g> tag has no space before '\\x01/></svg>'"},
    };
    // Messages are compared in full, so rewording one in the checker means changing its row here.
    for (const auto& [text, message] : cases) EXPECT_EQ(svgDocumentError(text), message) << text;
}

// Every sprite of the game, cut anywhere before its closing </svg>, is refused; whole, it passes.
TEST(SvgDocument, EveryAssetPassesWholeAndFailsCut) {
    // Counted so that a directory without sprites can't let the test pass with nothing checked.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEPPIK_ASSETS_DIR "/sprites")) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        const std::string svg = rt::sdl::readFile(entry.path().string());
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(svgDocumentError(svg), "");
        const std::size_t end = svg.rfind("</svg>");
        // The cuts below are computed from end, so the test must stop here if there is no closing
        // tag.
        ASSERT_NE(end, std::string::npos);
        // </svg> is six characters long, so end + 5 drops just its final '>' and end + 6 is the
        // shortest cut that holds the whole tag.
        for (std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(300), end / 2, end, end + 5}) {
            // In a file shorter than 300 characters the fixed cut would keep the whole document,
            // which rightly passes.
            if (cut >= end + 6) continue;
            EXPECT_NE(svgDocumentError(svg.substr(0, cut)), "") << "cut at " << cut;
        }
        // Spreads about 25 cuts over the file: with end at 2500 the step is 101, giving 7, 108 and
        // so on up to 2431. The + 1 keeps the step above zero for tiny files, where the loop would
        // otherwise never finish.
        for (std::size_t cut = 7; cut < end + 6; cut += end / 25 + 1)
            EXPECT_NE(svgDocumentError(svg.substr(0, cut)), "") << "cut at " << cut;
    }
    EXPECT_GT(files, 20);
}

}  // namespace
