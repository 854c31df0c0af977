// Every way a run can fail ends with one line naming the file or flag at fault and a
// non-zero status; none looks like a run that went fine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

#include "base/assets_named.h"
#include "game/make_game.h"
#include "runtime/headless/command_line.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/another_user.h"

namespace {

using sdl_test::Env;
using sdl_test::TempDir;

const rt::ProgramFactory kGame = zeppik::gameFactory();

struct Outcome {
    int status;
    std::string out, err;
};

// Runs the program's command line in this process, as `zeppik ARGS...` would.
Outcome zeppik(const std::vector<std::string>& args, const std::string& assets = ZEPPIK_ASSETS_DIR,
               const rt::ProgramFactory& make = kGame) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = rt::headless::runCommandLine(args, assets, [] { return 1u; }, make);
    std::fflush(stdout);
    Outcome o{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return o;
}

// The same with a standard output that takes no writes (like `>&-`).
Outcome zeppikWithoutStdout(const std::vector<std::string>& args) {
    std::fflush(stdout);
    const int saved = dup(1);
    const int readOnly = open("/dev/null", O_RDONLY);
    dup2(readOnly, 1);
    close(readOnly);
    testing::internal::CaptureStderr();
    const int status = rt::headless::runCommandLine(args, ZEPPIK_ASSETS_DIR, [] { return 1u; }, kGame);
    std::fflush(stdout);
    Outcome o{status, "", testing::internal::GetCapturedStderr()};
    dup2(saved, 1);
    close(saved);
    std::clearerr(stdout);
    std::cout.clear();
    return o;
}

std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }
std::string afterFirstLine(const std::string& s) {
    const std::size_t end = s.find('\n');
    return end == std::string::npos ? "" : s.substr(end + 1);
}

// A line taken out of a copy of the real assets: the line of `name` in the table `file`.
struct Cut {
    const char* file;  // under the assets folder
    const char* name;
};

struct Bad {
    const char* what;
    std::vector<std::string> args;  // after --headless; "{dir}" stands for the fixture's folder
    std::string file;               // written to {dir}/in.txt first, unless empty; left as it was
    int status;
    std::string message;  // the one line on stderr, "{dir}" again for the folder
    bool usage;           // the usage follows: a bad argument, not a bad file
    std::vector<Cut> cuts = {};  // run on a copy of the assets in {dir}/assets without these lines
    std::vector<std::pair<std::string, std::string>> links = {};  // {dir}/FIRST links to SECOND
    bool window = false;  // runs the window (with the dummy video driver unless `noDisplay`)
    bool noDisplay = false;  // with DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset
};

std::string fill(std::string s, const std::string& dir) {
    for (std::size_t at; (at = s.find("{dir}")) != std::string::npos;) s.replace(at, 5, dir);
    return s;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The real assets copied to {dir}/assets, without the lines the cuts name.
std::string assetsWithout(const TempDir& dir, const std::vector<Cut>& cuts) {
    const std::string copy = dir.at("assets");
    std::filesystem::copy(ZEPPIK_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    for (const Cut& cut : cuts) {
        const std::string table = copy + "/" + cut.file;
        std::istringstream lines(readAll(table));
        std::string kept;
        bool found = false;
        for (std::string line; std::getline(lines, line);) {
            const bool named = line.rfind(std::string(cut.name) + ' ', 0) == 0;
            found |= named;
            if (!named) kept += line + '\n';
        }
        if (!found) ADD_FAILURE() << table << " has no line for " << cut.name << " to take out";
        std::ofstream(table, std::ios::binary) << kept;
    }
    return copy;
}

// The game as the window would make it, so that a test never waits on a window that should
// not have opened: reaching the factory ends the start with "the game did not start".
const rt::ProgramFactory kNoGame([](const rt::Services&) -> std::unique_ptr<rt::Program> { return nullptr; },
                                 zeppik::assetsNamed());

TEST(Failures, EachBadRequestSaysWhatAndWhereAndFails) {
    const std::string huge(10'000'000, '1');
    const Bad cases[] = {
        {"a full device", {"--frames", "5", "--trace", "/dev/full"}, "", 1,
         "zeppik: cannot write the trace to /dev/full: No space left on device", false},
        {"a trace file in no folder", {"--frames", "5", "--trace", "{dir}/no/t.jsonl"}, "", 2,
         "zeppik: cannot write trace file {dir}/no/t.jsonl: No such file or directory", false},
        {"a line without end", {"--frames", "5", "--input", "/dev/zero"}, "", 2,
         "zeppik: /dev/zero:1: the line is longer than 4096 bytes", false},
        {"a 10-million-digit coordinate", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 resume\n1 down 0 " + huge + " 5\n",
         2, "zeppik: {dir}/in.txt:2: the line is longer than 4096 bytes", false},
        {"a 2000-digit coordinate", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 down 0 " + huge.substr(0, 2000) + " 5",
         2, "zeppik: {dir}/in.txt:1: x must be a number, not '" + huge.substr(0, 40) + "...'", false},
        {"a NUL in an event", {"--frames", "5", "--input", "{dir}/in.txt"}, std::string("1 do\0wn 0 1 1\n", 14), 2,
         "zeppik: {dir}/in.txt:1: unknown event 'do\\0wn' (down, move, up, key or resume)", false},
        {"raw bytes in an event", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 \x1B[2J\xFF 0\n", 2,
         "zeppik: {dir}/in.txt:1: unknown event '\\x1B[2J\\xFF' (down, move, up, key or resume)", false},
        {"old Mac line ends", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 down 0 1 1\r2 up 0\r3 fly\r", 2,
         "zeppik: {dir}/in.txt:3: unknown event 'fly' (down, move, up, key or resume)", false},
        {"an input directory", {"--frames", "5", "--input", "{dir}"}, "", 2,
         "zeppik: cannot read input file {dir}: it is a directory", false},
        {"a missing input", {"--frames", "5", "--input", "{dir}/none.txt"}, "", 2,
         "zeppik: cannot read input file {dir}/none.txt: No such file or directory", false},
        {"an empty input name", {"--frames", "5", "--input", ""}, "", 2, "zeppik: --input wants a file name, not ''", true},
        {"an empty trace name", {"--frames", "5", "--trace", ""}, "", 2,
         "zeppik: --trace wants a file name or -, not ''", true},
        {"a screenshot after the last frame", {"--frames", "400", "--screenshot", "401:{dir}/a.png"}, "", 2,
         "zeppik: --screenshot frame 401 is after the last frame (--frames 400)", true},
        {"a trace that starts after the last frame", {"--frames", "400", "--trace", "-", "--trace-from", "401"}, "", 2,
         "zeppik: --trace-from 401 is after the last frame (--frames 400)", true},
        {"trace draws without a trace", {"--frames", "5", "--trace-draws"}, "", 2,
         "zeppik: --trace-draws wants --trace FILE|-", true},
        {"a flag given twice", {"--frames", "5", "--seed", "1", "--seed", "2"}, "", 2, "zeppik: --seed is given twice",
         true},
        {"an unknown flag", {"--frames", "5", "--fast"}, "", 2, "zeppik: unknown argument '--fast'", true},
        {"a screenshot the game ends before", {"--frames", "400", "--input", "{dir}/in.txt", "--screenshot", "380:{dir}/a.png"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before the screenshot of frame 380 ({dir}/a.png)",
         false},
        {"a trace the game ends before", {"--frames", "400", "--input", "{dir}/in.txt", "--trace", "{dir}/t", "--trace-from", "390"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before --trace-from 390: the trace is empty", false},
        // Outputs that cannot be written, or would overwrite what the run reads or writes.
        {"a screenshot on a full device", {"--frames", "5", "--screenshot", "3:{dir}/full.png"}, "", 1,
         "zeppik: cannot write screenshot {dir}/full.png: No space left on device", false, {}, {{"full.png", "/dev/full"}}},
        {"a trace over the input", {"--frames", "5", "--input", "{dir}/in.txt", "--trace", "{dir}/in.txt"}, "1 resume\n", 2,
         "zeppik: --trace {dir}/in.txt would overwrite --input {dir}/in.txt", false},
        {"a trace over the input by another name", {"--frames", "5", "--trace", "{dir}/./in.txt", "--input", "{dir}/in.txt"},
         "1 resume\n", 2, "zeppik: --trace {dir}/./in.txt would overwrite --input {dir}/in.txt", false},
        {"a screenshot over the input through a link", {"--frames", "5", "--input", "{dir}/in.txt", "--screenshot", "2:{dir}/in.png"},
         "1 resume\n", 2, "zeppik: --screenshot 2:{dir}/in.png would overwrite --input {dir}/in.txt", false, {},
         {{"in.png", "in.txt"}}},
        {"a trace and a screenshot at one path", {"--frames", "5", "--screenshot", "2:{dir}/a.png", "--trace", "{dir}/a.png"}, "", 2,
         "zeppik: --trace {dir}/a.png and --screenshot 2:{dir}/a.png write one file", false},
        {"two screenshots at one path", {"--frames", "5", "--screenshot", "2:{dir}/a.png", "--screenshot", "4:{dir}//a.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/a.png and --screenshot 4:{dir}//a.png write one file", false},
        {"a screenshot that is no PNG", {"--frames", "5", "--screenshot", "3:{dir}/shot.jpg"}, "", 2,
         "zeppik: --screenshot wants FRAME:FILE.png, not '3:{dir}/shot.jpg'", true},
        // Asset tables that lack what the game names, headless and in the window.
        {"a sprite's line taken out", {"--frames", "5"}, "", 1,
         "zeppik: the manifests in {dir}/assets/sprites lack spr_TriShield", false, {{"sprites/battle.manifest", "spr_TriShield"}}},
        {"several sprites' lines taken out", {"--frames", "5"}, "", 1,
         "zeppik: the manifests in {dir}/assets/sprites lack fx_Ring, spr_CirShield, spr_Octopus, spr_TriShield", false,
         {{"sprites/battle.manifest", "spr_TriShield"}, {"sprites/manifest.txt", "spr_Octopus"},
          {"sprites/battle.manifest", "spr_CirShield"}, {"sprites/manifest.txt", "fx_Ring"}}},
        {"a sound's line taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Lazer", false,
         {{"sounds/sounds.txt", "snd_Lazer"}}},
        {"several sounds' lines taken out", {"--frames", "5"}, "", 1,
         "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Credits, snd_Lazer", false,
         {{"sounds/sounds.txt", "snd_Lazer"}, {"sounds/sounds.txt", "snd_Credits"}}},
        {"a font's line taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote", false,
         {{"fonts.txt", "fnt_Quote"}}},
        {"several fonts' lines taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote, font0",
         false, {{"fonts.txt", "font0"}, {"fonts.txt", "fnt_Quote"}}},
        {"a window without a sprite's line", {}, "", 1, "zeppik: the manifests in {dir}/assets/sprites lack spr_TriShield",
         false, {{"sprites/battle.manifest", "spr_TriShield"}}, {}, true},
        {"a window without a sound's line", {}, "", 1, "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Lazer", false,
         {{"sounds/sounds.txt", "snd_Lazer"}}, {}, true},
        {"a window without a font's line", {}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote", false,
         {{"fonts.txt", "fnt_Quote"}}, {}, true},
        {"a window with no display", {}, "", 1,
         "zeppik: no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given", false, {}, {}, true,
         true},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (!c.file.empty()) dir.write("in.txt", c.file);
        for (const auto& [link, target] : c.links) std::filesystem::create_symlink(target, dir.at(link));
        const std::string assets = c.cuts.empty() ? ZEPPIK_ASSETS_DIR : assetsWithout(dir, c.cuts);
        std::vector<std::string> args;
        if (!c.window) args.push_back("--headless");
        for (const std::string& a : c.args) args.push_back(fill(a, dir.path()));
        Env video("SDL_VIDEODRIVER", c.noDisplay ? nullptr : "dummy");
        Env x11("DISPLAY", c.noDisplay ? nullptr : getenv("DISPLAY"));
        Env wayland("WAYLAND_DISPLAY", c.noDisplay ? nullptr : getenv("WAYLAND_DISPLAY"));
        const Outcome o = zeppik(args, assets, c.window ? kNoGame : kGame);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(firstLine(o.err), fill(c.message, dir.path()));
        if (c.usage) {
            EXPECT_EQ(afterFirstLine(o.err).rfind("usage: zeppik\n", 0), 0u) << o.err;
        } else {
            EXPECT_EQ(afterFirstLine(o.err), "") << o.err;
        }
        EXPECT_EQ(o.out, "");
        if (!c.file.empty()) {
            EXPECT_TRUE(readAll(dir.at("in.txt")) == c.file) << "the input was written over";
        }
    }
}

TEST(Failures, AClosedStandardOutputFailsTheTraceAndTheHelp) {
    Outcome o = zeppikWithoutStdout({"--headless", "--frames", "5", "--trace", "-"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zeppik: cannot write the trace to standard output: Bad file descriptor\n");
    o = zeppikWithoutStdout({"--help"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zeppik: cannot write the usage to standard output\n");
}

TEST(Failures, ADamagedSpriteStopsTheStartNamingItsFile) {
    TempDir dir;
    const std::string square =
        sdl_test::svg(20, 20, "\n<rect width=\"20\" height=\"20\" fill=\"#fff\"/>\n<rect width=\"9\" height=\"9\"/>\n");
    dir.write("sprites/a.svg", square.substr(0, square.size() - 30));  // cut inside the second rect
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center precise\n");
    const Outcome o = zeppik({"--headless", "--frames", "5"}, dir.path());
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zeppik: cannot read SVG " + dir.at("sprites/a.svg") + " (spr_A): line 3: the <rect> tag is never closed\n");
}

// A copy of the real assets in {dir}/assets, damaged as a user may find an installed copy.
struct Damage {
    const char* what;
    std::string message;  // the one line on stderr ("{dir}" for the fixture's folder); the exit status is 1
    std::vector<std::pair<std::string, std::string>> links = {};  // {dir}/FIRST made a link to SECOND
    std::vector<std::string> folders = {};  // {dir}/... made an empty folder in place of the file
    std::vector<std::pair<std::string, std::string>> files = {};  // {dir}/FIRST written anew with SECOND
    std::vector<std::string> shut = {};  // {dir}/... folders closed (mode 000) to a run made as another user
    std::string assets = "{dir}/assets";  // the assets folder the run is given
};

// The run, as another user when folders are shut to it: mode 000 stops no root.
Outcome runAs(const std::vector<std::string>& shut, const TempDir& dir, const std::function<Outcome()>& run) {
    if (shut.empty()) return run();
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path()))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms::others_read | fs::perms::others_exec
                                                           : fs::perms::others_read,
                        fs::perm_options::add);
    for (const std::string& path : shut) fs::permissions(dir.at(path), fs::perms::none);
    const std::vector<std::string> said = testing_support::asAnotherUser([&] {
        const Outcome o = run();
        return std::vector<std::string>{std::to_string(o.status), o.out, o.err};
    });
    for (const std::string& path : shut) fs::permissions(dir.at(path), fs::perms::owner_all);
    if (said.size() != 3) return {-1, "", "the run as another user told nothing"};
    return {std::stoi(said[0]), said[1], said[2]};
}

TEST(Failures, DamagedAssetsStopTheStartInOneLineHeadlessAndInTheWindow) {
    const std::string loop = "Too many levels of symbolic links";
    const Damage cases[] = {
        {.what = "a sprite file that links to itself",
         .message = "zeppik: cannot read sprite file {dir}/assets/sprites/logo.svg (spr_Logo): " + loop,
         .links = {{"assets/sprites/logo.svg", "logo.svg"}}},
        {.what = "a sound file that links to itself",
         .message = "zeppik: cannot read sound file {dir}/assets/sounds/click.sfx (snd_Click): " + loop,
         .links = {{"assets/sounds/click.sfx", "click.sfx"}}},
        {.what = "a sprites folder closed to the user",
         .message = "zeppik: cannot read the folder {dir}/assets/sprites: Permission denied",
         .shut = {"assets/sprites"}},
        {.what = "a folder of sprites closed to the user",
         .message = "zeppik: cannot read sprite file {dir}/assets/sprites/pilots/zeppik.svg (spr_Zeppik): "
                    "Permission denied",
         .shut = {"assets/sprites/pilots"}},
        {.what = "a font table that is a folder",
         .message = "zeppik: cannot open {dir}/assets/fonts.txt: it is a directory",
         .folders = {"assets/fonts.txt"}},
        {.what = "a sprite manifest that is a folder",
         .message = "zeppik: cannot open {dir}/assets/sprites/battle.manifest: it is a directory",
         .folders = {"assets/sprites/battle.manifest"}},
        {.what = "a sound table that is a folder",
         .message = "zeppik: cannot open {dir}/assets/sounds/sounds.txt: it is a directory",
         .folders = {"assets/sounds/sounds.txt"}},
        {.what = "an SVG of 40000 px a side",
         .message = "zeppik: SVG {dir}/assets/sprites/logo.svg (spr_Logo) is 40000 x 40000 px, more than the 4096 px "
                    "a side a sprite may have",
         .files = {{"assets/sprites/logo.svg", sdl_test::svg(40000, 40000, R"(<rect width="9" height="9"/>)")}}},
        {.what = "a font of 2000000000 px",
         .message = "zeppik: {dir}/assets/fonts.txt:1: font fnt_Brennix is 2000000000 px, more than the 400 px a "
                    "font may have",
         .files = {{"assets/fonts.txt", "fnt_Brennix | Hyperion Sunset BRK | 2000000000 | Regular | fonts-aenigma\n"}}},
        {.what = "no assets folder",
         .message = "zeppik: no assets folder at {dir}/moved/share/zeppik",
         .assets = "{dir}/moved/share/zeppik"},
    };
    Env video("SDL_VIDEODRIVER", "dummy");
    for (const Damage& c : cases)
        for (const bool window : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (window ? ", in the window" : ", headless"));
            TempDir dir;
            assetsWithout(dir, {});
            for (const auto& [link, target] : c.links) {
                std::filesystem::remove(dir.at(link));
                std::filesystem::create_symlink(target, dir.at(link));
            }
            for (const std::string& path : c.folders) {
                std::filesystem::remove(dir.at(path));
                std::filesystem::create_directory(dir.at(path));
            }
            for (const auto& [file, text] : c.files) dir.write(file, text);
            const std::vector<std::string> args =
                window ? std::vector<std::string>{} : std::vector<std::string>{"--headless", "--frames", "5"};
            const Outcome o =
                runAs(c.shut, dir, [&] { return zeppik(args, fill(c.assets, dir.path()), window ? kNoGame : kGame); });
            EXPECT_EQ(o.status, 1);
            EXPECT_EQ(o.err, fill(c.message, dir.path()) + "\n");
            EXPECT_EQ(o.out, "");
        }
}

TEST(Failures, HelpPrintsTheUsageOnStandardOutput) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--headless", "--help"}, {"--headless", "-h"}, {"--headless", "--frames", "5", "--help"}}) {
        SCOPED_TRACE(args.back());
        const Outcome o = zeppik(args, "/no/assets/needed");
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.out.rfind("usage: zeppik\n", 0), 0u) << o.out;
        EXPECT_NE(o.out.find("zeppik --headless --frames N"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("--help"), std::string::npos) << o.out;
    }
    const Outcome wrong = zeppik({"--hepl"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(firstLine(wrong.err), "zeppik: unknown argument '--hepl'");
}

}  // namespace
