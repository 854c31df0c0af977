/*
 * Calls the headless runner in-process with command-line style arguments, then checks its exit
 * status and what it leaves behind: trace files with one JSON object per line, messages on stderr
 * and a screenshot. Each test owns a temporary directory, hands paths inside it to the runner and
 * reads the results back before the directory is removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/make_game.h"
#include "runtime/headless/runner.h"

namespace {
namespace fs = std::filesystem;

const rt::ProgramFactory kGame = zeppik::gameFactory();

// The name joins the process id and this object's address, so test processes running side by side,
// and two live objects in one process, get different directories.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("zeppik-test-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// A file that cannot be opened gives an empty vector, so a trace that was not written shows up as
// a wrong line count.
std::vector<std::string> lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

int runHeadless(std::vector<std::string> args) { return rt::headless::run(args, ZEPPIK_ASSETS_DIR, kGame); }
}  // namespace

TEST(Trace, SameSeedAndInputGiveIdenticalTraces) {
    TempDir dir;
    {
        // The inner block ends the stream's life, which flushes the input to disk before the
        // runner opens it.
        std::ofstream in(dir.file("in.txt"));
        in << "100 down 0 640 360\n101 up 0\n360 key R release\n";
    }
    for (const char* name : {"a.jsonl", "b.jsonl"})
        ASSERT_EQ(runHeadless({"--frames", "400", "--seed", "5", "--input", dir.file("in.txt"), "--trace",
                               dir.file(name), "--trace-draws"}),
                  0);
    const auto a = lines(dir.file("a.jsonl")), b = lines(dir.file("b.jsonl"));
    // One line per frame. Without this check two empty traces would pass as identical.
    ASSERT_EQ(a.size(), 400u);
    EXPECT_EQ(a, b);
}

TEST(Trace, LinesFollowTheFormat) {
    TempDir dir;
    // Both ends of the range are included: 349 to 351 gives three lines.
    ASSERT_EQ(runHeadless({"--frames", "360", "--trace", dir.file("t.jsonl"), "--trace-from", "349",
                           "--trace-to", "351", "--trace-draws"}),
              0);
    const auto t = lines(dir.file("t.jsonl"));
    ASSERT_EQ(t.size(), 3u);
    // A search with rfind from position 0 can match only at the start of the line, so this is a
    // prefix test.
    EXPECT_EQ(t[0].rfind("{\"frame\":349,\"room\":\"Splash\",\"globals\":{\"GameType\":0,", 0), 0u) << t[0];
    EXPECT_NE(t[0].find("\"object\":\"obj_Logo\""), std::string::npos);
    EXPECT_NE(t[0].find("\"sprite\":\"spr_Logo\""), std::string::npos);
    EXPECT_NE(t[0].find("\"fields\":{\"fade\":1}"), std::string::npos);
    EXPECT_NE(t[0].find("\"draws\":[{\"op\":\"sprite\",\"sprite\":\"spr_Logo\",\"image\":0,\"x\":640,\"y\":360,"),
              std::string::npos)
        << t[0];
    EXPECT_NE(t[0].find("\"Tri3Grow\":0"), std::string::npos);
    EXPECT_NE(t[0].find("\"cir5moveto\":0"), std::string::npos);
    EXPECT_NE(t[0].find("\"Level21\":0"), std::string::npos);
    // The room change is an event of frame 350; the line for 351 then begins in the new room.
    EXPECT_NE(t[1].find("\"events\":[\"room Brennix\"]"), std::string::npos) << t[1];
    EXPECT_EQ(t[2].rfind("{\"frame\":351,\"room\":\"Brennix\",\"globals\":{\"GameType\":1,\"Sound\":1,\"Music\":1,"
                         "\"ShipCount\":5,\"Difficulty\":2,\"Pickup\":1,",
                         0),
              0u)
        << t[2];
    EXPECT_NE(t[2].find("\"instances\":[{\"id\":3,\"object\":\"obj_TitleScreen\""), std::string::npos) << t[2];
    EXPECT_EQ(t[2].find("obj_Init"), std::string::npos);
}

TEST(Trace, FrameNumbersFromOneHundredThousandOnStayWhole) {
    TempDir dir;
    // With no end given the trace runs to the last frame. Frames count from 1, so 99999, 100000
    // and 100001 make three lines.
    ASSERT_EQ(runHeadless({"--frames", "100001", "--trace", dir.file("t.jsonl"), "--trace-from", "99999"}), 0);
    const auto t = lines(dir.file("t.jsonl"));
    ASSERT_EQ(t.size(), 3u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string start = "{\"frame\":" + std::to_string(99999 + i) + ",";
        EXPECT_EQ(t[i].rfind(start, 0), 0u) << t[i].substr(0, 40);
        // Six significant digits would turn 100001 into 1e+05. The search covers the whole line,
        // so no other number may take that form either.
        EXPECT_EQ(t[i].find("e+"), std::string::npos) << t[i];
    }
}

TEST(Trace, BadInputFileFailsWithItsLine) {
    TempDir dir;
    {
        std::ofstream in(dir.file("in.txt"));
        in << "5 down 0 1 1\n6 fly 0\n";
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless({"--frames", "10", "--input", dir.file("in.txt")}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("in.txt:2: unknown event 'fly'"), std::string::npos) << err;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless({"--frames", "10", "--input", dir.file("missing.txt")}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read input file"), std::string::npos);
}

TEST(Trace, ScreenshotWritesAPicture) {
    TempDir dir;
    ASSERT_EQ(runHeadless({"--frames", "120", "--screenshot", "100:" + dir.file("splash.png")}), 0);
    std::ifstream png(dir.file("splash.png"), std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file starts with one non-letter byte and then these three letters. The buffer starts
    // zeroed, so a missing file fails here too.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}
