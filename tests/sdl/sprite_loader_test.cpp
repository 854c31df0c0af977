/*
 * Runs rt::sdl::loadSprites on throwaway folders holding a sprites/manifest.txt and small SVG
 * files, and checks either the error text, through errorOf, or the sizes, origins and masks in the
 * returned SpriteSet. Each case of a table gets its own TempDir, while other tests change one
 * folder step by step, so there the order of writes, removals and loads matters. One test loads
 * the game's own sprites from ZEPPIK_ASSETS_DIR instead.
 */
#include "runtime/sdl/sprite_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::errorOf;
using sdl_test::svg;
using sdl_test::TempDir;

const std::string kSquare = svg(20, 20, R"(<rect width="20" height="20" fill="#ffffff"/>)");
// A radius of 18 around the middle of a 40 pixel picture leaves a 2 pixel margin, so the circle
// spans 2 to 38 both ways.
const std::string kCircle = svg(40, 40, R"(<circle cx="20" cy="20" r="18" fill="#ff8800"/>)");

// One manifest line and the message expected for it, without the path and line number that the
// test puts in front.
struct BadLine {
    const char* line;
    const char* message;
};

TEST(SpriteManifest, BadLinesAreNamedByFileAndLine) {
    const BadLine cases[] = {
        {"spr_B a.svg 1 center precse", "unknown mask kind 'precse'"},
        {"spr_B a.svg 0 center precise", "frame count '0' is not a whole number of at least 1"},
        {"spr_B a.svg two center precise", "frame count 'two' is not a whole number of at least 1"},
        {"spr_B a.svg 1.5 center precise", "frame count '1.5' is not a whole number of at least 1"},
        {"spr_B a.svg 1 middle precise", "origin 'middle' is neither center nor X,Y"},
        {"spr_B a.svg 1 3,x precise", "origin '3,x' is neither center nor X,Y"},
        {"spr_B a.svg 1 3 precise", "origin '3' is neither center nor X,Y"},
        {"spr_B a.svg 1 center", "expected NAME FILE FRAMES ORIGIN MASK, found 4 fields"},
        {"spr_B a.svg 1 center precise extra", "expected NAME FILE FRAMES ORIGIN MASK, found 6 fields"},
        {"spr_A a.svg 1 center rectangle", "sprite spr_A is listed twice"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        dir.write("sprites/a.svg", kSquare);
        // Comments and blank lines still count, so the bad line is line 4.
        dir.write("sprites/manifest.txt", std::string("# the sprites\n\nspr_A a.svg 1 center precise\n") + c.line + "\n");
        EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
                  dir.at("sprites/manifest.txt") + ":4: " + c.message);
    }
}

// The steps share one folder and go deeper each time: no manifest, no picture, a picture that
// cannot be read, one that is no SVG, and one that does not fit its frame count.
TEST(SpriteManifest, FileProblemsNameTheFileAndSprite) {
    TempDir dir;
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }), "cannot open " + dir.at("sprites/manifest.txt"));

    // This write also creates the sprites folder, which the symlink and directory made below need.
    dir.write("sprites/manifest.txt", "spr_Logo logo.svg 1 center rectangle\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              "missing sprite file " + dir.at("sprites/logo.svg") + " (spr_Logo)");

    // What is there but is no file to read is named as such, never read (a device for ever).
    std::filesystem::create_symlink("/dev/zero", dir.at("sprites/logo.svg"));
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              "cannot read sprite file " + dir.at("sprites/logo.svg") + " (spr_Logo): it is not a regular file");
    // Removing a symlink takes away the link and not its target, and it frees the name for the
    // directory.
    std::filesystem::remove(dir.at("sprites/logo.svg"));
    std::filesystem::create_directory(dir.at("sprites/logo.svg"));
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              "cannot read sprite file " + dir.at("sprites/logo.svg") + " (spr_Logo): it is a directory");
    // The directory must go before the next write: opening a stream on it would fail without
    // throwing, and the load would meet the directory again.
    std::filesystem::remove(dir.at("sprites/logo.svg"));

    dir.write("sprites/logo.svg", "this is no picture\n");
    const std::string broken = errorOf([&] { rt::sdl::loadSprites(dir.path()); });
    EXPECT_EQ(broken.rfind("cannot read SVG " + dir.at("sprites/logo.svg") + " (spr_Logo): ", 0), 0u) << broken;
    // The message has to be longer than its prefix, so some reason must follow the colon.
    EXPECT_GT(broken.size(), ("cannot read SVG " + dir.at("sprites/logo.svg") + " (spr_Logo): ").size()) << broken;

    // 20 pixels do not make three equal frames.
    dir.write("sprites/logo.svg", kSquare);
    // Three frames would be 20 / 3 pixels wide, which is not whole.
    dir.write("sprites/manifest.txt", "spr_Logo logo.svg 3 center rectangle\n");
    const std::string uneven = errorOf([&] { rt::sdl::loadSprites(dir.path()); });
    EXPECT_NE(uneven.find("logo.svg (spr_Logo)"), std::string::npos) << uneven;
    EXPECT_NE(uneven.find("3 equal frames"), std::string::npos) << uneven;
}

// A sprite's size is known before it is rasterised, now or later, and one past the limit never
// reaches the rasteriser.
TEST(SpriteManifest, ASizePastTheLimitOrUnknownIsRefusedUnrasterised) {
    // One opaque pixel is enough for the two cases that load, as a picture that draws nothing
    // would be refused for that instead.
    const std::string rect = R"(<rect width="1" height="1" fill="#fff"/>)";
    // An unfinished root tag to which the cases add their own attributes, because svg() can only
    // write whole pixel sizes with a matching viewBox.
    const std::string sized = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    // The limit is inclusive: 4096 loads and 4096.5 does not, so the size is not rounded down
    // first. At 96 pixels to the inch 43in is 4128, and it wins over the viewBox width of 43.
    // Without width and height the viewBox gives the size, and percentages with no viewBox give
    // none, however large the shapes inside.
    const struct {
        std::string svg;
        std::string message;  // after "SVG PATH (spr_A)"; "" when it loads
    } cases[] = {
        {svg(4096, 1, rect), ""},
        {svg(1, 4096, rect), ""},
        {svg(4097, 1, rect), " is 4097 x 1 px, more than the 4096 px a side a sprite may have"},
        {svg(1, 4097, rect), " is 1 x 4097 px, more than the 4096 px a side a sprite may have"},
        {svg(40000, 40000, rect), " is 40000 x 40000 px, more than the 4096 px a side a sprite may have"},
        {sized + R"(width="4096.5" height="1">)" + rect + "</svg>",
         " is 4096.5 x 1 px, more than the 4096 px a side a sprite may have"},
        {sized + R"(width="43in" height="1" viewBox="0 0 43 1">)" + rect + "</svg>",
         " is 4128 x 1 px, more than the 4096 px a side a sprite may have"},
        {sized + R"(viewBox="0 0 5000 2">)" + rect + "</svg>",
         " is 5000 x 2 px, more than the 4096 px a side a sprite may have"},
        {sized + R"(width="100%" height="100%"><rect width="40000" height="40000"/></svg>)",
         " gives no size: its root element needs a width and height in px (or in, cm, mm, pt or pc) or a viewBox"},
    };
    // Both modes must give the same answer from loadSprites itself; a size problem may not wait
    // until a mask is first asked for.
    for (const rt::sdl::Masks when : {rt::sdl::Masks::Now, rt::sdl::Masks::Later}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.svg.substr(0, 90));
            TempDir dir;
            dir.write("sprites/a.svg", c.svg);
            dir.write("sprites/manifest.txt", "spr_A a.svg 1 0,0 rectangle\n");
            // An empty string means the load threw nothing, which is what the cases with an empty
            // message expect.
            const std::string said = errorOf([&] { rt::sdl::loadSprites(dir.path(), when); });
            EXPECT_EQ(said, c.message.empty() ? "" : "SVG " + dir.at("sprites/a.svg") + " (spr_A)" + c.message);
        }
    }
}

TEST(SpriteManifest, PreciseMaskFollowsTheCircle) {
    TempDir dir;
    dir.write("sprites/ball.svg", kCircle);
    dir.write("sprites/manifest.txt", "spr_Ball ball.svg 1 center precise  # a round one\n");
    const rt::SpriteSet set = rt::sdl::loadSprites(dir.path());
    const rt::Sprite& ball = set.get("spr_Ball");
    EXPECT_EQ(ball.file, dir.at("sprites/ball.svg"));
    EXPECT_EQ(ball.width, 40);
    EXPECT_EQ(ball.height, 40);
    // The word center in the manifest becomes half the size, here 40 / 2.
    EXPECT_DOUBLE_EQ(ball.originX, 20);
    EXPECT_DOUBLE_EQ(ball.originY, 20);
    EXPECT_EQ(ball.mask().kind, rt::MaskKind::Precise);
    EXPECT_TRUE(ball.mask().contains(20, 20));
    EXPECT_TRUE(ball.mask().contains(20, 3));   // just inside the top of the rim
    EXPECT_TRUE(ball.mask().contains(36, 20));  // and its right
    // The first four points lie in the picture's corners. The points 6,6 and 33,33 are inside the
    // circle's bounding box but more than 18 from its middle (6,6 is about 19.8 away), so a
    // rectangular mask would wrongly hold them.
    for (auto [x, y] : {std::pair{1, 1}, {38, 1}, {1, 38}, {38, 38}, {6, 6}, {33, 33}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_FALSE(ball.mask().contains(x, y));
    }
    // The bounds may be one pixel off, since the pixels along the rim are only partly covered.
    EXPECT_NEAR(ball.mask().left, 2, 1);
    EXPECT_NEAR(ball.mask().right, 38, 1);
    EXPECT_NEAR(ball.mask().top, 2, 1);
    EXPECT_NEAR(ball.mask().bottom, 38, 1);
}

// One strip is listed three times with different masks, so the differences below come from the
// manifest and not from the picture.
TEST(SpriteManifest, StripsSplitIntoFramesAndMasksJoinThem) {
    TempDir dir;
    // Frame 0: a small square at the top left; frame 1: a small square at the bottom right.
    dir.write("sprites/pair.svg", svg(60, 30, R"(<rect x="0" y="0" width="8" height="8" fill="#fff"/>)"
                                              R"(<rect x="52" y="22" width="8" height="8" fill="#fff"/>)"));
    dir.write("sprites/manifest.txt",
              "spr_Box pair.svg 2 5,7 rectangle\n"
              "spr_Oval pair.svg 2 center ellipse\n"
              "spr_Bits pair.svg 2 center precise\n");
    const rt::SpriteSet set = rt::sdl::loadSprites(dir.path());
    const rt::Sprite& box = set.get("spr_Box");
    // The width is that of one frame, 60 / 2 = 30, not that of the strip.
    EXPECT_EQ(box.frames, 2);
    EXPECT_EQ(box.width, 30);
    EXPECT_EQ(box.height, 30);
    EXPECT_DOUBLE_EQ(box.originX, 5);
    EXPECT_DOUBLE_EQ(box.originY, 7);
    // The mask spans both frames' pixels: from (0,0) to (30,30) in one frame's coordinates.
    EXPECT_EQ(box.mask().left, 0);
    EXPECT_EQ(box.mask().top, 0);
    // The second square starts at 52 in the strip, which is 52 - 30 = 22 in its own frame, and
    // ends at 30. Together with the first square at 0 that gives the full frame.
    EXPECT_EQ(box.mask().right, 30);
    EXPECT_EQ(box.mask().bottom, 30);
    EXPECT_TRUE(box.mask().contains(15, 15));  // the box fills between the two squares

    const rt::Sprite& oval = set.get("spr_Oval");
    EXPECT_EQ(oval.mask().kind, rt::MaskKind::Ellipse);
    EXPECT_TRUE(oval.mask().contains(15, 15));
    // Frame 0's square does cover this pixel, but the ellipse only takes its bounds from the
    // pixels: 1,1 is 14 from the middle both ways, outside radii of 15.
    EXPECT_FALSE(oval.mask().contains(1, 1));

    const rt::Sprite& bits = set.get("spr_Bits");
    EXPECT_TRUE(bits.mask().contains(3, 3));    // frame 0's square
    EXPECT_TRUE(bits.mask().contains(26, 26));  // frame 1's square
    // The precise mask joins the frames' pixels without filling the gap between them, unlike the
    // box above.
    EXPECT_FALSE(bits.mask().contains(15, 15));
    // Center is the middle of a frame; the middle of the whole strip would be 30.
    EXPECT_DOUBLE_EQ(bits.originX, 15);
}

}  // namespace

namespace {

TEST(SpriteManifest, ExtraManifestsAddTheirSpritesAndShareOneNameSpace) {
    TempDir dir;
    dir.write("sprites/a.svg", kSquare);
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center rectangle\n");
    // A file ending in .manifest is read along with manifest.txt and may use the same pictures.
    dir.write("sprites/menu.manifest", "# the menus' own\nspr_B a.svg 1 center precise\n");
    dir.write("sprites/notes.txt", "spr_C a.svg 1 center precise\n");  // not a manifest
    const rt::SpriteSet set = rt::sdl::loadSprites(dir.path());
    EXPECT_TRUE(set.find("spr_A"));
    EXPECT_TRUE(set.find("spr_B"));
    EXPECT_FALSE(set.find("spr_C"));
    dir.write("sprites/zz.manifest", "spr_A a.svg 1 center rectangle\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              dir.at("sprites/zz.manifest") + ":1: sprite spr_A is listed twice");
}

}  // namespace

namespace {

// A damaged or empty picture would load as a sprite that shows nothing and is never hit.
TEST(SpriteManifest, SpritesThatShowNothingAreRefused) {
    // A two-frame strip in the manner of a pilot's; its first 300 bytes stop inside "<circle".
    const std::string saucers = svg(
        128, 64,
        "\n<!-- two frames of a little saucer -->\n<defs><radialGradient id=\"hull\" cx=\"50%\" cy=\"50%\" "
        "r=\"50%\"><stop offset=\"0%\" stop-color=\"#88ff88\"/><stop offset=\"100%\" stop-color=\"#226622\"/>"
        "</radialGradient></defs>\n<circle cx=\"32\" cy=\"32\" r=\"28\" fill=\"url(#hull)\"/>\n"
        "<circle cx=\"96\" cy=\"32\" r=\"28\" fill=\"url(#hull)\"/>\n");
    // The cuts count from the end, where "</svg>" and its newline take 7 bytes: dropping 3 leaves
    // "</sv", dropping 7 leaves the root open. The last three cases are whole SVGs judged by their
    // pixels: the first two show nothing at all, while at 0.3 opacity there is something to see
    // but no pixel passes the half that a precise mask asks for.
    const struct {
        std::string svg;
        const char* mask;
        std::string message;  // after "... PATH (spr_A)"
    } cases[] = {
        {saucers.substr(0, 300), "precise", ": line 4: the <circl> tag is never closed"},
        {saucers.substr(0, saucers.size() - 3), "precise", ": line 6: the </sv> tag is never closed"},
        {saucers.substr(0, saucers.size() - 7), "precise", ": line 6: the text ends before <svg> of line 1 is closed"},
        // The header is 87 bytes; the cut falls after the rect's first attribute.
        {svg(20, 20, R"(<rect width="20" height="20" fill="#fff"/>)").substr(0, 87 + 17), "rectangle",
         ": line 1: the <rect> tag is never closed"},
        {svg(20, 20, R"(<rect width="20" height="20" fill="#fff" fill-opacity="0"/>)"), "rectangle",
         " draws nothing: every pixel is transparent"},
        {svg(20, 20, ""), "ellipse", " draws nothing: every pixel is transparent"},
        {svg(20, 20, R"(<rect width="20" height="20" fill="#fff" fill-opacity="0.3"/>)"), "precise",
         " has an empty precise mask: no pixel is more than half opaque"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        TempDir dir;
        dir.write("sprites/a.svg", c.svg);
        dir.write("sprites/manifest.txt", std::string("spr_A a.svg 1 center ") + c.mask + "\n");
        const std::string said = errorOf([&] { rt::sdl::loadSprites(dir.path()); });
        const std::string file = dir.at("sprites/a.svg") + " (spr_A)";
        // A message that starts with a colon is a failure to parse and has the longer prefix; the
        // others concern a picture that was read and then refused.
        const bool broken = c.message[0] == ':';
        EXPECT_EQ(said, (broken ? "cannot read SVG " : "SVG ") + file + c.message);
    }
    // Faint is not invisible: a sprite that only glows is drawn, and its box mask is its size.
    TempDir dir;
    // This is the picture the precise case above refuses; only the mask kind differs.
    dir.write("sprites/a.svg", svg(20, 20, R"(<rect width="20" height="20" fill="#fff" fill-opacity="0.3"/>)"));
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center rectangle\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }), "");
}

TEST(SpriteManifest, EverySpriteOfTheGameLoadsAndCanBeHit) {
    const rt::SpriteSet set = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR);
    // A floor on the count, so that the loop below cannot pass by having nothing to check.
    ASSERT_GT(set.all().size(), 20u);
    for (const rt::Sprite* s : set.all()) {
        SCOPED_TRACE(s->name);
        EXPECT_GT(s->width, 0);
        EXPECT_GT(s->height, 0);
        // An empty mask could never be hit, even if the sprite itself is drawn.
        EXPECT_FALSE(s->mask().empty());
    }
}

TEST(SpriteManifest, OldMacAndWindowsLineEndsCountAsOne) {
    TempDir dir;
    dir.write("sprites/a.svg", kSquare);
    // If a lone \r did not end a line, the whole text would be one long comment and neither sprite
    // would be found.
    dir.write("sprites/manifest.txt", "# sprites\r\rspr_A a.svg 1 center precise\rspr_B a.svg 1 center precise\r\n");
    const rt::SpriteSet set = rt::sdl::loadSprites(dir.path());
    EXPECT_TRUE(set.find("spr_A"));
    EXPECT_TRUE(set.find("spr_B"));
    dir.write("sprites/manifest.txt", "# sprites\r\nspr_A a.svg 1 center precise\rspr_B a.svg 1 middle precise\r");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              dir.at("sprites/manifest.txt") + ":3: origin 'middle' is neither center nor X,Y");
}

TEST(SpriteManifest, LongOrBinaryLinesAreQuotedShortAndPrintable) {
    TempDir dir;
    dir.write("sprites/a.svg", kSquare);
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center precise\n" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              dir.at("sprites/manifest.txt") + ":2: the line is longer than 4096 bytes");
    // The run of c is a separate string because c is a hex digit: written straight after \xFE it
    // would be read as part of that escape.
    dir.write("sprites/manifest.txt", std::string("spr_A a.svg 1 center pre\x01\xFE") + std::string(100, 'c') + "\n");
    // The quote keeps 40 bytes of the field, counted before escaping: 3 for "pre", 2 unprintable
    // ones and 35 of the 100 c's. Each unprintable byte then appears as four plain characters, and
    // the dots mark the cut.
    EXPECT_EQ(errorOf([&] { rt::sdl::loadSprites(dir.path()); }),
              dir.at("sprites/manifest.txt") + ":1: unknown mask kind 'pre\\x01\\xFE" + std::string(35, 'c') + "...'");
}

}  // namespace
