// A seeded fuzzer of input scripts: a few hundred short scripts, each a good one mangled a
// little (stray bytes, NULs, lone CRs, runaway numbers, lost line ends), run for a few
// frames through the headless runner. Each must end as a clean run or with one short,
// printable line naming the file and line; none may crash or trip the sanitizers.
// A failure names its seed; ZEPPIK_FUZZ_SEED=N reruns it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/make_game.h"
#include "runtime/excerpt.h"
#include "runtime/headless/runner.h"
#include "runtime/random.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

constexpr int kScripts = 400;
constexpr long kFrames = 8;

const rt::ProgramFactory kGame = zeppik::gameFactory();

const char* const kGoodLines[] = {
    "1 down 0 640 360", "2 move 0 650.5 370", "3 up 0",          "2 down 4 -20 1300",  "4 key Escape release",
    "5 key R press",    "6 key Backspace release", "3 resume",   "# a comment",        "",
    "7 down 1 0 0   # trailing comment",           "8 up 1",     "  4   move   0   1e3   -2.5  ",
};

const std::string kNasty[] = {
    std::string(1, '\0'), "\r", "\r\n", "\n", "#", "-", "1e309", "nan", "inf", "-0",
    "99999999999999999999", "0x10", " ", "\t", "\xFF\xFE", "down", "key", "9", "+1", "1.5",
};

// A good script, then one to four mutations.
std::string mangledScript(rt::Random& dice) {
    std::string s;
    const int lines = dice.whole(1, 8);
    for (int i = 0; i < lines; ++i) {
        s += kGoodLines[dice.whole(0, int(std::size(kGoodLines)) - 1)];
        s += dice.pick({"\n", "\n", "\r\n", "\r"});
    }
    for (int m = dice.whole(1, 4); m > 0; --m) {
        const std::size_t at = std::size_t(dice.whole(0, int(s.size())));
        switch (dice.whole(0, 6)) {
            case 0:  // a byte becomes any byte
                if (at < s.size()) s[at] = char(dice.whole(0, 255));
                break;
            case 1:  // a nasty token slips in
                s.insert(at, kNasty[dice.whole(0, int(std::size(kNasty)) - 1)]);
                break;
            case 2:  // a run of digits, sometimes past the longest line allowed
                s.insert(at, std::string(std::size_t(dice.pick({20, 400, 5000})), char('0' + dice.whole(0, 9))));
                break;
            case 3:  // a piece goes missing
                s.erase(at, std::size_t(dice.whole(0, 12)));
                break;
            case 4:  // a piece doubles
                s.insert(at, s.substr(at, std::size_t(dice.whole(0, 12))));
                break;
            case 5:  // the line ends go
                std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
                break;
            case 6:  // cut short
                s.resize(at);
                break;
        }
    }
    return s;
}

// Lines as the game counts them: LF, CR LF and a lone CR each end one.
int lineCount(const std::string& s) {
    int n = 1;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))) ++n;
    return n;
}

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Runs the script; `status` is the run's exit status.
void checkRun(const rt::headless::Assets& assets, const std::string& script, const sdl_test::TempDir& dir,
              int& status) {
    dir.write("in.txt", script);
    rt::headless::Options opt;
    opt.frames = kFrames;
    opt.input = dir.at("in.txt");
    opt.trace = dir.at("t.jsonl");
    testing::internal::CaptureStderr();
    status = rt::headless::run(opt, assets, kGame);
    const std::string err = testing::internal::GetCapturedStderr();
    if (status == 0) {
        ASSERT_EQ(err, "");
        const std::vector<std::string> trace = fileLines(opt.trace);
        ASSERT_FALSE(trace.empty());
        const bool ended = trace.back().find("\"game ended\"") != std::string::npos;
        if (!ended) {
            ASSERT_EQ(trace.size(), std::size_t(kFrames));
        }
        for (std::size_t i = 0; i < trace.size(); ++i)
            ASSERT_EQ(trace[i].rfind("{\"frame\":" + std::to_string(i + 1) + ",", 0), 0u);
        return;
    }
    ASSERT_EQ(status, 2) << err;
    // One line: "zeppik: PATH:LINE: what", short and printable.
    ASSERT_FALSE(err.empty());
    ASSERT_EQ(err.find('\n'), err.size() - 1) << err;
    ASSERT_LE(err.size(), 200u) << err;
    for (const char c : err.substr(0, err.size() - 1)) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << rt::excerpt(err, 200);
    const std::string head = "zeppik: " + opt.input + ":";
    ASSERT_EQ(err.rfind(head, 0), 0u) << err;
    const int line = std::atoi(err.c_str() + head.size());
    ASSERT_GE(line, 1) << err;
    ASSERT_LE(line, lineCount(script)) << err;
}

TEST(InputFuzz, MangledScriptsRunCleanlyOrFailWithOneShortLine) {
    const char* fixed = std::getenv("ZEPPIK_FUZZ_SEED");
    const std::uint64_t seed = fixed ? std::strtoull(fixed, nullptr, 10) : 20240611;
    const rt::headless::Assets assets = rt::headless::loadAssets(ZEPPIK_ASSETS_DIR);
    rt::Random dice(seed);
    sdl_test::TempDir dir;
    int clean = 0, refused = 0;  // a fuzzer that only ever meets one of them tests half
    for (int i = 0; i < kScripts; ++i) {
        const std::string script = mangledScript(dice);
        SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with ZEPPIK_FUZZ_SEED=" + std::to_string(seed) +
                     "), script " + std::to_string(i) + ": " + rt::excerpt(script, 300));
        int status = -1;
        checkRun(assets, script, dir, status);
        if (testing::Test::HasFatalFailure()) return;
        ++(status == 0 ? clean : refused);
    }
    EXPECT_GT(clean, kScripts / 10);
    EXPECT_GT(refused, kScripts / 10);
}

}  // namespace
