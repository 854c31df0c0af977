/*
 * Checks the two parsers of the headless runner and its path check by what they return and what
 * their errors say. parseOptions turns an argument list into one options value, checkPaths takes
 * that value and looks for outputs that would land on another output or on the input, and
 * parseInput turns a text stream into events grouped by frame. Good input is checked through the
 * fields it fills, bad input through the error text. No game is run here; the path test works in a
 * fresh folder of its own, because its relative names and links must resolve there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "runtime/headless/input_script.h"
#include "runtime/headless/options.h"
#include "tests/sdl/sdl_test_support.h"

using rt::headless::parseInput;
using rt::headless::parseOptions;

TEST(HeadlessArguments, ReadsEveryOption) {
    const auto o = parseOptions({"--frames", "400", "--seed", "99", "--input", "in.txt", "--adverts",
                                 "available", "--trace", "-", "--trace-from", "10", "--trace-to", "20",
                                 "--trace-draws", "--screenshot", "50:a.png", "--screenshot", "60:b.png"});
    EXPECT_EQ(o.frames, 400);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.input, "in.txt");
    // --adverts takes a word: available reads as true, and the table in the next test has maybe
    // refused.
    EXPECT_TRUE(o.advertsAvailable);
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.traceFrom, 10);
    EXPECT_EQ(o.traceTo, 20);
    EXPECT_TRUE(o.traceDraws);
    // A repeated --screenshot adds to the list instead of replacing the first, so 60:b.png is
    // found at index 1.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].frame, 60);
    EXPECT_EQ(o.screenshots[1].path, "b.png");
}

TEST(HeadlessArguments, BadArgumentsSayWhatIsWrong) {
    // Each row pairs the arguments with a piece of the expected message. The rows also fix which
    // complaint wins: --trace-from 9 with --trace-to 3 has no --trace either, yet the reversed
    // range is what gets reported. A number must use up its whole argument, so 12x is refused, and
    // an overlong value is quoted by its first 40 characters and three dots.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--frames N is required"},
        {{"--frames"}, "--frames wants a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--frames", "5", "--adverts", "maybe"}, "'maybe'"},
        {{"--frames", "5", "--screenshot", "shot.png"}, "FRAME:FILE.png"},
        {{"--frames", "5", "--screenshot", "x:shot.png"}, "'x'"},
        {{"--frames", "5", "--trace-from", "9", "--trace-to", "3"}, "before"},
        {{"--frames", "5", "--fast"}, "unknown argument '--fast'"},
        {{"--frames", "5", "--frames", "6"}, "--frames is given twice"},
        {{"--frames", "5", "--seed", "1", "--seed", "1"}, "--seed is given twice"},
        {{"--frames", "5", "--input", "a", "--input", "b"}, "--input is given twice"},
        {{"--frames", "5", "--adverts", "available", "--adverts", "unavailable"}, "--adverts is given twice"},
        {{"--frames", "5", "--trace", "a", "--trace", "b"}, "--trace is given twice"},
        {{"--frames", "5", "--trace", "-", "--trace-from", "1", "--trace-from", "2"}, "--trace-from is given twice"},
        {{"--frames", "5", "--trace", "-", "--trace-to", "3", "--trace-to", "4"}, "--trace-to is given twice"},
        {{"--frames", "5", "--trace", "-", "--trace-draws", "--trace-draws"}, "--trace-draws is given twice"},
        {{"--frames", "5", "--input", ""}, "--input wants a file name, not ''"},
        {{"--frames", "5", "--trace", ""}, "--trace wants a file name or -, not ''"},
        {{"--frames", "5", "--screenshot", "6:a.png"}, "--screenshot frame 6 is after the last frame (--frames 5)"},
        {{"--frames", "5", "--screenshot", "5:a.png", "--screenshot", "6:b.png"}, "--screenshot frame 6 is after"},
        {{"--frames", "5", "--trace", "-", "--trace-from", "6"}, "--trace-from 6 is after the last frame (--frames 5)"},
        {{"--frames", "5", "--trace-from", "2"}, "--trace-from wants --trace FILE|-"},
        {{"--frames", "5", "--trace-to", "2"}, "--trace-to wants --trace FILE|-"},
        {{"--frames", "5", "--trace-draws"}, "--trace-draws wants --trace FILE|-"},
        {{"--frames", std::string(5000, '9')}, "not '" + std::string(40, '9') + "...'"},
        // The image is a PNG whatever it is called, so another name would lie about it.
        {{"--frames", "5", "--screenshot", "3:shot.jpg"}, "--screenshot wants FRAME:FILE.png, not '3:shot.jpg'"},
        {{"--frames", "5", "--screenshot", "3:shot"}, "not '3:shot'"},
        {{"--frames", "5", "--screenshot", "3:shot.png.txt"}, "not '3:shot.png.txt'"},
        {{"--frames", "5", "--screenshot", "3:dir/.png"}, "not '3:dir/.png'"},
    };
    for (const auto& [args, message] : cases) {
        try {
            parseOptions(args);
            // ADD_FAILURE notes the row and lets the loop go on, so one wrongly accepted row does
            // not hide the others.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::runtime_error& e) {
            // A substring is enough, so a row may give only the words that matter to it. The whole
            // message is printed when they are not found.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// The limit is inclusive: with --frames 5, both a trace from frame 5 and a screenshot of frame 5
// are accepted, while the table above has 6 refused for both.
TEST(HeadlessArguments, RequestsUpToTheLastFrameAndRepeatedScreenshotsAreKept) {
    const auto o = parseOptions({"--frames", "5", "--trace", "t", "--trace-from", "5", "--screenshot", "5:a.png",
                                 "--screenshot", "5:b.png", "--screenshot", "1:c.png"});
    EXPECT_EQ(o.traceFrom, 5);
    ASSERT_EQ(o.screenshots.size(), 3u);
    // Screenshots stay in the order given. Sorted by frame the list would be c, a, b and index 1
    // would hold a.png; as given it is a, b, c. Two pictures of one frame are both kept.
    EXPECT_EQ(o.screenshots[1].path, "b.png");
    EXPECT_FALSE(o.help);
    // Help wins over what follows it, even what would be wrong.
    EXPECT_TRUE(parseOptions({"--help", "--frames", "0"}).help);
    EXPECT_TRUE(parseOptions({"--frames", "5", "-h"}).help);
}

// The ending is compared without regard to case, but the path is kept as typed, since file names
// may be case-sensitive. In a.b.Png only the last ending counts.
TEST(HeadlessArguments, AnyCaseOfThePngEndingIsAScreenshot) {
    const auto o = parseOptions({"--frames", "5", "--screenshot", "1:SHOT.PNG", "--screenshot", "2:a.b.Png"});
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].path, "SHOT.PNG");
    EXPECT_EQ(o.screenshots[1].path, "a.b.Png");
}

// Runs in a fresh folder as the working directory, for paths relative to it.
class InTempDir {
public:
    // The old working directory is read before the move, as it is needed to get back.
    InTempDir() : before_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
    // This body runs before the members are destroyed, so the process has already left the folder
    // when dir_ goes.
    ~InTempDir() { std::filesystem::current_path(before_); }
    const sdl_test::TempDir& dir() const { return dir_; }

private:
    sdl_test::TempDir dir_;
    std::filesystem::path before_;
};

// Paths that name one file, found before anything is written; none of these files exists.
TEST(HeadlessArguments, OutputsThatMeetAreFoundBeforeTheRun) {
    // Must live to the end of the test: every relative name below, in the arguments as in the file
    // calls, is resolved from this folder.
    const InTempDir in;
    std::filesystem::create_directories("sub/deep");
    // Stays empty. It is there so that x//a.png and x/a.png lie in a real folder, and so that the
    // last check can see whether anything was written to it.
    std::filesystem::create_directory("x");
    std::filesystem::create_symlink("t.png", "sub/l.png");  // sub/t.png
    std::filesystem::create_symlink("sub/deep", "d");       // d/.. is sub
    const std::string here = std::filesystem::current_path().string();
    // Here the message is the whole text, not a piece. A clash with the input is worded as
    // overwriting it, a clash of two outputs as writing one file. In the row with four
    // screenshots, 2:a.png does not clash with x/a.png: the same file name in another folder is
    // another file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--input", "in.txt", "--trace", "in.txt"}, "--trace in.txt would overwrite --input in.txt"},
        {{"--input", "in.txt", "--trace", here + "/in.txt"},
         "--trace " + here + "/in.txt would overwrite --input in.txt"},
        {{"--input", "a.png", "--screenshot", "2:sub/../a.png"},
         "--screenshot 2:sub/../a.png would overwrite --input a.png"},
        {{"--trace", "a.png", "--screenshot", "2:./a.png"}, "--trace a.png and --screenshot 2:./a.png write one file"},
        {{"--screenshot", "2:a.png", "--screenshot", "2:a.png"},
         "--screenshot 2:a.png and --screenshot 2:a.png write one file"},
        {{"--screenshot", "1:b.png", "--screenshot", "2:a.png", "--screenshot", "3:x//a.png", "--screenshot",
          "4:x/a.png"},
         "--screenshot 3:x//a.png and --screenshot 4:x/a.png write one file"},
        {{"--screenshot", "1:sub/l.png", "--screenshot", "2:sub/t.png"},
         "--screenshot 1:sub/l.png and --screenshot 2:sub/t.png write one file"},
        {{"--screenshot", "1:d/../t.png", "--screenshot", "2:sub/t.png"},
         "--screenshot 1:d/../t.png and --screenshot 2:sub/t.png write one file"},
    };
    for (const auto& [given, message] : cases) {
        // parseOptions refuses a list without --frames, so each row gets it here; 5 leaves room
        // for the screenshot frames 1 to 4 in the rows.
        std::vector<std::string> args{"--frames", "5"};
        args.insert(args.end(), given.begin(), given.end());
        EXPECT_EQ(sdl_test::errorOf([&] { rt::headless::checkPaths(parseOptions(args)); }), message);
    }
    // Different files are fine: a relative link is read from its own folder, a folder link
    // is followed before the ".." after it, and a file named "-" is no standard output.
    for (const std::vector<std::string>& given : std::vector<std::vector<std::string>>{
             {"--input", "-", "--trace", "-"},
             {"--input", "in.txt", "--trace", "in.txt.jsonl", "--screenshot", "1:in.png", "--screenshot", "1:sub/in.png"},
             {"--screenshot", "1:sub/l.png", "--screenshot", "2:t.png"},
             {"--screenshot", "1:d/../t.png", "--screenshot", "2:t.png"}}) {
        std::vector<std::string> args{"--frames", "5"};
        args.insert(args.end(), given.begin(), given.end());
        // An empty text from errorOf means that nothing was thrown. The last argument labels the
        // row in a failure.
        EXPECT_EQ(sdl_test::errorOf([&] { rt::headless::checkPaths(parseOptions(args)); }), "") << given.back();
    }
    EXPECT_TRUE(std::filesystem::is_empty("x") && std::filesystem::is_empty("sub/deep")) << "a check wrote a file";
}

TEST(HeadlessInput, ReadsEventsByFrameInOrder) {
    std::istringstream in(
        "# a comment\n"
        "10 down 0 100.5 200\n"
        "10 down 1 300 400   # two fingers in one frame\n"
        "\n"
        "12 move 0 110 210\n"
        "13 up 0\n"
        "20 key Escape press\n"
        "21 key R release\n"
        "30 resume\n");
    const auto script = parseInput(in, "in.txt");
    // Seven events but six entries, because the two presses on frame 10 share one. The comment
    // line and the blank line add none.
    ASSERT_EQ(script.size(), 6u);
    const auto& ten = script.at(10);
    ASSERT_EQ(ten.size(), 2u);
    EXPECT_EQ(ten[0].type, rt::InputEvent::Type::Down);
    EXPECT_EQ(ten[0].x, 100.5);
    // Events of one frame keep the order of their lines: slot 0 first, then slot 1.
    EXPECT_EQ(ten[1].slot, 1);
    EXPECT_EQ(script.at(13)[0].type, rt::InputEvent::Type::Up);
    EXPECT_EQ(script.at(20)[0].key, rt::Key::Escape);
    EXPECT_EQ(script.at(21)[0].type, rt::InputEvent::Type::KeyRelease);
    EXPECT_EQ(script.at(30)[0].type, rt::InputEvent::Type::Resume);
}

TEST(HeadlessInput, BadLinesNameTheirLine) {
    // In the row "10 move 0 1 y" the y of the message is the name of the coordinate, not the bad
    // value, as the x in the nan row shows. nan is refused although C's own number parsing would
    // take it.
    const std::pair<std::string, std::string> cases[] = {
        {"10 dwn 0 1 1", "in.txt:2: unknown event 'dwn'"},
        {"0 up 0", "in.txt:2: the frame must be a whole number from 1 up"},
        {"x up 0", "in.txt:2: the frame"},
        {"10 down 5 1 1", "in.txt:2: the slot must be a whole number from 0 to 4"},
        {"10 down 0 1", "in.txt:2: expected 'N down|move SLOT X Y'"},
        {"10 move 0 1 y", "in.txt:2: y must be a number"},
        {"10 up", "in.txt:2: expected 'N up SLOT'"},
        {"10 key Space press", "in.txt:2: unknown key 'Space'"},
        {"10 key R hold", "in.txt:2: a key is 'press' or 'release'"},
        {"10 resume now", "in.txt:2: expected 'N resume'"},
        {"10", "in.txt:2: expected 'FRAME EVENT ...'"},
        {"10 down 0 nan 1", "in.txt:2: x must be a number"},
    };
    for (const auto& [line, message] : cases) {
        std::istringstream in("1 resume\n" + line + "\n");
        try {
            parseInput(in, "in.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            // Compares only the start, cut to the length of the row's text, so a row may leave out
            // the tail of a long message.
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
        }
    }
}
