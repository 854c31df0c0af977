// Every way a run can fail ends with one line naming the file or flag at fault and a
// non-zero status; none looks like a run that went fine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "base/assets_named.h"
#include "game/make_game.h"
#include "runtime/headless/command_line.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/another_user.h"

namespace {

using sdl_test::Env;
using sdl_test::TempDir;

// Built once and shared: the headless runs get it by reference, and it is the default of zeppik()
// below.
const rt::ProgramFactory kGame = zeppik::gameFactory();

// What a shell would see of a run: its exit status and the text on its two output streams.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the program's command line in this process, as `zeppik ARGS...` would.
Outcome zeppik(const std::vector<std::string>& args, const std::string& assets = ZEPPIK_ASSETS_DIR,
               const rt::ProgramFactory& make = kGame) {
    // GoogleTest allows one capture of each stream at a time, so each capture started here must be
    // read back before the next run begins. Nothing in between may return early.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The callback gives 1 on every call, so whatever the run draws from it is the same in every
    // test.
    const int status = rt::headless::runCommandLine(args, assets, [] { return 1u; }, make);
    std::fflush(stdout);
    Outcome o{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return o;
}

// The same with standard output sent to `fd` for the run.
Outcome zeppikWithStdoutOn(int fd, const std::vector<std::string>& args) {
    // Text still buffered for the real standard output must leave before descriptor 1 is swapped,
    // or it would end up in `fd`.
    std::fflush(stdout);
    // Keeps a second descriptor for the real standard output, the only way back to it after the
    // next line.
    const int saved = dup(1);
    dup2(fd, 1);
    testing::internal::CaptureStderr();
    const int status = rt::headless::runCommandLine(args, ZEPPIK_ASSETS_DIR, [] { return 1u; }, kGame);
    // Has to come before descriptor 1 is put back, or the last buffered output of the run would go
    // to the terminal instead of `fd`.
    std::fflush(stdout);
    // `out` stays empty: what was printed went to `fd`, and the caller looks there.
    Outcome o{status, "", testing::internal::GetCapturedStderr()};
    // This also drops the copy of `fd` held as descriptor 1. The pipe test below relies on that:
    // once it closes its own write end no writer is left, and its read comes to an end.
    dup2(saved, 1);
    close(saved);
    // A failed write leaves a sticky error on stdout and on std::cout. Without both clears, later
    // output of the test program through std::cout would be dropped silently.
    std::clearerr(stdout);
    std::cout.clear();
    return o;
}

// The same with a standard output that takes no writes (like `>&-`).
Outcome zeppikWithoutStdout(const std::vector<std::string>& args) {
    // A descriptor opened for reading refuses writes with "Bad file descriptor", the same error a
    // closed one gives. Descriptor 1 stays taken, though, so no file the run opens can slip into
    // its number.
    const int readOnly = open("/dev/null", O_RDONLY);
    const Outcome o = zeppikWithStdoutOn(readOnly, args);
    close(readOnly);
    return o;
}

// A line taken out of a copy of the real assets: the line of `name` in the table `file`.
struct Cut {
    const char* file;  // under the assets folder
    // The first word of the line; it must be followed by a space there to match.
    const char* name;
};

// One row of the big table below. Rows fill the members by position, so a new member belongs at
// the end, with a default; put in the middle it would shift the values of the rows that reach past
// it.
struct Bad {
    const char* what;
    std::vector<std::string> args;  // after --headless; "{dir}" stands for the fixture's folder
    std::string file;               // written to {dir}/in.txt first, unless empty; left as it was
    // 2 for bad arguments, input or output paths found before the run, 1 for what fails later or
    // for assets that cannot be used. With 2 the test also demands that the folder is left exactly
    // as it was.
    int status;
    std::string message;  // all that stderr holds, one line, "{dir}" again for the folder
    // When this is empty, the run uses the real assets folder directly and nothing is copied.
    std::vector<Cut> cuts = {};  // run on a copy of the assets in {dir}/assets without these lines
    // {dir}/FIRST (its folders made) links to SECOND ("{dir}" again), which may not be there
    std::vector<std::pair<std::string, std::string>> links = {};
    // Leaves --headless out of the arguments and hands over kNoGame in place of the real game.
    bool window = false;  // runs the window (with the dummy video driver unless `noDisplay`)
    bool noDisplay = false;  // with SDL_VIDEODRIVER unset, and DISPLAY and WAYLAND_DISPLAY as below
    // Read only when noDisplay is set; otherwise the variable keeps the value it has in the
    // environment.
    const char* display = nullptr;  // unset for nullptr; else a display where nothing listens
    const char* wayland = nullptr;
};

// Replaces every "{dir}", 5 characters long, until none is left. With the folder /tmp/x,
// "{dir}/./a.png" becomes "/tmp/x/./a.png". Each search starts again from the front, so `dir` must
// not contain "{dir}" itself.
std::string fill(std::string s, const std::string& dir) {
    for (std::size_t at; (at = s.find("{dir}")) != std::string::npos;) s.replace(at, 5, dir);
    return s;
}

// Binary mode, so the bytes compare exactly. A file that cannot be opened gives an empty string,
// just like an empty file.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What the folder holds, one line a name in order: a link's target (not followed), a file's
// size and a hash of its bytes, or that it is a folder.
std::string contents(const TempDir& dir) {
    namespace fs = std::filesystem;
    // Folder iteration has no fixed order; the set sorts the lines, so two snapshots of an
    // unchanged folder are equal strings.
    std::set<std::string> lines;
    // The iterator does not descend through folder links by default, so a row like the one that
    // links d.png to "." cannot send it round in circles.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path())) {
        std::string line = e.path().string();
        // Asked first because is_regular_file follows links: a link to a file would otherwise be
        // listed as that file, and a change of its target would go unseen.
        if (e.is_symlink()) {
            line += " -> " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            const std::string bytes = readAll(e.path());
            // Size and hash stand in for the bytes, which keeps a failure message readable when a
            // file holds ten million digits.
            line += ": " + std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
        } else {
            line += "/";
        }
        lines.insert(line);
    }
    std::string all;
    for (const std::string& line : lines) all += line + '\n';
    return all;
}

// The real assets copied to {dir}/assets, without the lines the cuts name.
std::string assetsWithout(const TempDir& dir, const std::vector<Cut>& cuts) {
    // Must not exist yet, since copying over files that are already there is an error. Every
    // caller therefore comes with a fresh folder.
    const std::string copy = dir.at("assets");
    std::filesystem::copy(ZEPPIK_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    // Each cut reads the table again from the copy, so cuts in one file add up: battle.manifest
    // first loses spr_TriShield, then spr_CirShield from what is left. With no cuts this is a
    // plain copy.
    for (const Cut& cut : cuts) {
        const std::string table = copy + "/" + cut.file;
        std::istringstream lines(readAll(table));
        std::string kept;
        bool found = false;
        for (std::string line; std::getline(lines, line);) {
            // rfind from position 0 is a "starts with" test. The added space makes it match whole
            // names only: spr_Tri would not take out the line of spr_TriShield.
            const bool named = line.rfind(std::string(cut.name) + ' ', 0) == 0;
            found |= named;
            if (!named) kept += line + '\n';
        }
        // Guards the tests themselves: if an asset is renamed, the cut would change nothing and
        // the run would be checked against an undamaged table.
        if (!found) ADD_FAILURE() << table << " has no line for " << cut.name << " to take out";
        // The temporary stream closes at the end of this statement, so the next cut already reads
        // the shortened table.
        std::ofstream(table, std::ios::binary) << kept;
    }
    return copy;
}

// The game as the window would make it, so that a test never waits on a window that should
// not have opened: reaching the factory ends the start with "the game did not start".
const rt::ProgramFactory kNoGame([](const rt::Services&) -> std::unique_ptr<rt::Program> { return nullptr; },
                                 zeppik::assetsNamed());

TEST(Failures, EachBadRequestSaysWhatAndWhereAndFails) {
    // Too long for the 4096-byte limit on a line, whereas its first 2000 digits pass that limit
    // and reach the number check. The two rows thus get different messages for the same kind of
    // value.
    const std::string huge(10'000'000, '1');
    // A full device is status 1 because /dev/full opens without trouble and fails only at the
    // write, while a missing folder or a link loop already shows when the path is checked and
    // gives 2. The row with a NUL passes the length 14 because a plain literal would end at the
    // NUL, leaving "1 do". An empty {} after a message is the cuts list, skipped to get to the
    // links.
    const Bad cases[] = {
        {"a full device", {"--frames", "5", "--trace", "/dev/full"}, "", 1,
         "zeppik: cannot write the trace to /dev/full: No space left on device"},
        {"a trace file in no folder", {"--frames", "5", "--trace", "{dir}/no/t.jsonl"}, "", 2,
         "zeppik: cannot write trace file {dir}/no/t.jsonl: No such file or directory"},
        {"a line without end", {"--frames", "5", "--input", "/dev/zero"}, "", 2,
         "zeppik: /dev/zero:1: the line is longer than 4096 bytes"},
        {"a 10-million-digit coordinate", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 resume\n1 down 0 " + huge + " 5\n",
         2, "zeppik: {dir}/in.txt:2: the line is longer than 4096 bytes"},
        {"a 2000-digit coordinate", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 down 0 " + huge.substr(0, 2000) + " 5",
         2, "zeppik: {dir}/in.txt:1: x must be a number, not '" + huge.substr(0, 40) + "...'"},
        {"a NUL in an event", {"--frames", "5", "--input", "{dir}/in.txt"}, std::string("1 do\0wn 0 1 1\n", 14), 2,
         "zeppik: {dir}/in.txt:1: unknown event 'do\\0wn' (down, move, up, key or resume)"},
        {"raw bytes in an event", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 \x1B[2J\xFF 0\n", 2,
         "zeppik: {dir}/in.txt:1: unknown event '\\x1B[2J\\xFF' (down, move, up, key or resume)"},
        {"old Mac line ends", {"--frames", "5", "--input", "{dir}/in.txt"}, "1 down 0 1 1\r2 up 0\r3 fly\r", 2,
         "zeppik: {dir}/in.txt:3: unknown event 'fly' (down, move, up, key or resume)"},
        {"an input directory", {"--frames", "5", "--input", "{dir}"}, "", 2,
         "zeppik: cannot read input file {dir}: it is a directory"},
        {"a missing input", {"--frames", "5", "--input", "{dir}/none.txt"}, "", 2,
         "zeppik: cannot read input file {dir}/none.txt: No such file or directory"},
        {"an empty input name", {"--frames", "5", "--input", ""}, "", 2, "zeppik: --input wants a file name, not ''"},
        {"an empty trace name", {"--frames", "5", "--trace", ""}, "", 2,
         "zeppik: --trace wants a file name or -, not ''"},
        {"a screenshot after the last frame", {"--frames", "400", "--screenshot", "401:{dir}/a.png"}, "", 2,
         "zeppik: --screenshot frame 401 is after the last frame (--frames 400)"},
        {"a trace that starts after the last frame", {"--frames", "400", "--trace", "-", "--trace-from", "401"}, "", 2,
         "zeppik: --trace-from 401 is after the last frame (--frames 400)"},
        {"trace draws without a trace", {"--frames", "5", "--trace-draws"}, "", 2,
         "zeppik: --trace-draws wants --trace FILE|-"},
        {"a flag given twice", {"--frames", "5", "--seed", "1", "--seed", "2"}, "", 2, "zeppik: --seed is given twice"},
        {"an unknown flag", {"--frames", "5", "--fast"}, "", 2, "zeppik: unknown argument '--fast'"},
        {"a screenshot the game ends before", {"--frames", "400", "--input", "{dir}/in.txt", "--screenshot", "380:{dir}/a.png"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before the screenshot of frame 380 ({dir}/a.png)"},
        {"a trace the game ends before", {"--frames", "400", "--input", "{dir}/in.txt", "--trace", "{dir}/t", "--trace-from", "390"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before --trace-from 390: the trace is empty"},
        {"a screenshot of the frame after the end", {"--frames", "400", "--input", "{dir}/in.txt", "--screenshot", "361:{dir}/a.png"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before the screenshot of frame 361 ({dir}/a.png)"},
        {"a trace from the frame after the end", {"--frames", "400", "--input", "{dir}/in.txt", "--trace", "{dir}/t", "--trace-from", "361"},
         "360 key Escape press\n", 1, "zeppik: the game ended on frame 360, before --trace-from 361: the trace is empty"},
        // Outputs that cannot be written, or would overwrite what the run reads or writes.
        {"a screenshot on a full device", {"--frames", "5", "--screenshot", "3:{dir}/full.png"}, "", 1,
         "zeppik: cannot write screenshot {dir}/full.png: No space left on device", {}, {{"full.png", "/dev/full"}}},
        {"a trace over the input", {"--frames", "5", "--input", "{dir}/in.txt", "--trace", "{dir}/in.txt"}, "1 resume\n", 2,
         "zeppik: --trace {dir}/in.txt would overwrite --input {dir}/in.txt"},
        {"a trace over the input by another name", {"--frames", "5", "--trace", "{dir}/./in.txt", "--input", "{dir}/in.txt"},
         "1 resume\n", 2, "zeppik: --trace {dir}/./in.txt would overwrite --input {dir}/in.txt"},
        {"a screenshot over the input through a link", {"--frames", "5", "--input", "{dir}/in.txt", "--screenshot", "2:{dir}/in.png"},
         "1 resume\n", 2, "zeppik: --screenshot 2:{dir}/in.png would overwrite --input {dir}/in.txt", {},
         {{"in.png", "in.txt"}}},
        {"a trace and a screenshot at one path", {"--frames", "5", "--screenshot", "2:{dir}/a.png", "--trace", "{dir}/a.png"}, "", 2,
         "zeppik: --trace {dir}/a.png and --screenshot 2:{dir}/a.png write one file"},
        {"two screenshots at one path", {"--frames", "5", "--screenshot", "2:{dir}/a.png", "--screenshot", "4:{dir}//a.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/a.png and --screenshot 4:{dir}//a.png write one file"},
        {"a screenshot that is no PNG", {"--frames", "5", "--screenshot", "3:{dir}/shot.jpg"}, "", 2,
         "zeppik: --screenshot wants FRAME:FILE.png, not '3:{dir}/shot.jpg'"},
        // Outputs meet where their writes land, every link followed, the last one too.
        {"two dangling links to one name",
         {"--frames", "5", "--screenshot", "2:{dir}/l1.png", "--screenshot", "4:{dir}/l2.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/l1.png and --screenshot 4:{dir}/l2.png write one file", {},
         {{"l1.png", "t.png"}, {"l2.png", "t.png"}}},
        {"a trace that is a dangling link to a screenshot's file",
         {"--frames", "5", "--trace", "{dir}/t.jsonl", "--screenshot", "3:{dir}/s.png"}, "", 2,
         "zeppik: --trace {dir}/t.jsonl and --screenshot 3:{dir}/s.png write one file", {}, {{"t.jsonl", "s.png"}}},
        {"a link to a link", {"--frames", "5", "--screenshot", "2:{dir}/t.png", "--screenshot", "4:{dir}/l1.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/t.png and --screenshot 4:{dir}/l1.png write one file", {},
         {{"l1.png", "l2.png"}, {"l2.png", "{dir}/t.png"}}},
        {"a relative link read from its own folder",
         {"--frames", "5", "--screenshot", "2:{dir}/sub/l.png", "--screenshot", "4:{dir}/t.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/sub/l.png and --screenshot 4:{dir}/t.png write one file", {},
         {{"sub/l.png", "../t.png"}}},
        {"a link loop", {"--frames", "5", "--screenshot", "3:{dir}/a.png"}, "", 2,
         "zeppik: cannot write screenshot {dir}/a.png: Too many levels of symbolic links", {},
         {{"a.png", "b.png"}, {"b.png", "a.png"}}},
        {"a trace to - with a screenshot linked to /dev/stdout",
         {"--frames", "5", "--trace", "-", "--screenshot", "3:{dir}/out.png"}, "", 2,
         "zeppik: --trace - and --screenshot 3:{dir}/out.png write one file", {}, {{"out.png", "/dev/stdout"}}},
        {"a trace to /dev/stdout with a screenshot linked there",
         {"--frames", "5", "--trace", "/dev/stdout", "--screenshot", "3:{dir}/out.png"}, "", 2,
         "zeppik: --trace /dev/stdout and --screenshot 3:{dir}/out.png write one file", {}, {{"out.png", "/dev/stdout"}}},
        // Outputs that cannot be written are found before frame 1, the trace left as it was.
        {"a screenshot into a missing folder",
         {"--frames", "5", "--trace", "{dir}/t.jsonl", "--screenshot", "3:{dir}/no/a.png"}, "", 2,
         "zeppik: cannot write screenshot {dir}/no/a.png: No such file or directory"},
        {"a screenshot into a missing folder after a trace that is there",
         {"--frames", "5", "--trace", "{dir}/in.txt", "--screenshot", "3:{dir}/no/a.png"}, "an old trace\n", 2,
         "zeppik: cannot write screenshot {dir}/no/a.png: No such file or directory"},
        {"a screenshot through a file", {"--frames", "5", "--screenshot", "3:{dir}/in.txt/a.png"}, "1 resume\n", 2,
         "zeppik: cannot write screenshot {dir}/in.txt/a.png: Not a directory"},
        {"a screenshot into a folder that cannot be written", {"--frames", "5", "--screenshot", "3:/proc/self/a.png"}, "", 2,
         "zeppik: cannot write screenshot /proc/self/a.png: Operation not permitted"},
        {"a screenshot that is a folder", {"--frames", "5", "--screenshot", "3:{dir}/d.png"}, "", 2,
         "zeppik: cannot write screenshot {dir}/d.png: Is a directory", {}, {{"d.png", "."}}},
        {"a trace that is a folder", {"--frames", "5", "--trace", "{dir}"}, "", 2,
         "zeppik: cannot write trace file {dir}: Is a directory"},
        // Paths are printed whole, every control byte escaped, so each message stays one line.
        {"a screenshot path with a newline", {"--frames", "5", "--screenshot", "3:{dir}/no\nway/a\x1B[2J.png"}, "", 2,
         "zeppik: cannot write screenshot {dir}/no\\nway/a\\x1B[2J.png: No such file or directory"},
        {"a trace path with a newline", {"--frames", "5", "--trace", "{dir}/no\n/t.jsonl"}, "", 2,
         "zeppik: cannot write trace file {dir}/no\\n/t.jsonl: No such file or directory"},
        {"an input path with a tab", {"--frames", "5", "--input", "{dir}/in\t.txt"}, "", 2,
         "zeppik: cannot read input file {dir}/in\\t.txt: No such file or directory"},
        {"a bad line in an input path with a newline", {"--frames", "5", "--input", "{dir}/in\n.txt"}, "1 fly\n", 2,
         "zeppik: {dir}/in\\n.txt:1: unknown event 'fly' (down, move, up, key or resume)", {}, {{"in\n.txt", "in.txt"}}},
        {"a trace over the input, both paths with control bytes",
         {"--frames", "5", "--input", "{dir}/in\r.txt", "--trace", "{dir}/in\x7F.txt"}, "1 resume\n", 2,
         "zeppik: --trace {dir}/in\\x7F.txt would overwrite --input {dir}/in\\r.txt", {},
         {{"in\r.txt", "in.txt"}, {"in\x7F.txt", "in.txt"}}},
        {"two screenshots with tabs at one path",
         {"--frames", "5", "--screenshot", "2:{dir}/a\tb.png", "--screenshot", "4:{dir}/./a\tb.png"}, "", 2,
         "zeppik: --screenshot 2:{dir}/a\\tb.png and --screenshot 4:{dir}/./a\\tb.png write one file"},
        {"a screenshot with a newline that the game ends before",
         {"--frames", "400", "--input", "{dir}/in.txt", "--screenshot", "380:{dir}/a\n.png"}, "360 key Escape press\n", 1,
         "zeppik: the game ended on frame 360, before the screenshot of frame 380 ({dir}/a\\n.png)"},
        {"a screenshot path with a newline on a full device", {"--frames", "5", "--screenshot", "3:{dir}/full\n.png"}, "", 1,
         "zeppik: cannot write screenshot {dir}/full\\n.png: No space left on device", {}, {{"full\n.png", "/dev/full"}}},
        {"a trace path with a newline on a full device", {"--frames", "5", "--trace", "{dir}/full\n"}, "", 1,
         "zeppik: cannot write the trace to {dir}/full\\n: No space left on device", {}, {{"full\n", "/dev/full"}}},
        // Asset tables that lack what the game names, headless and in the window.
        {"a sprite's line taken out", {"--frames", "5"}, "", 1,
         "zeppik: the manifests in {dir}/assets/sprites lack spr_TriShield", {{"sprites/battle.manifest", "spr_TriShield"}}},
        {"several sprites' lines taken out", {"--frames", "5"}, "", 1,
         "zeppik: the manifests in {dir}/assets/sprites lack fx_Ring, spr_CirShield, spr_Octopus, spr_TriShield",
         {{"sprites/battle.manifest", "spr_TriShield"}, {"sprites/manifest.txt", "spr_Octopus"},
          {"sprites/battle.manifest", "spr_CirShield"}, {"sprites/manifest.txt", "fx_Ring"}}},
        {"a sound's line taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Lazer",
         {{"sounds/sounds.txt", "snd_Lazer"}}},
        {"several sounds' lines taken out", {"--frames", "5"}, "", 1,
         "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Credits, snd_Lazer",
         {{"sounds/sounds.txt", "snd_Lazer"}, {"sounds/sounds.txt", "snd_Credits"}}},
        {"a font's line taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote",
         {{"fonts.txt", "fnt_Quote"}}},
        {"several fonts' lines taken out", {"--frames", "5"}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote, font0",
         {{"fonts.txt", "font0"}, {"fonts.txt", "fnt_Quote"}}},
        {"a window without a sprite's line", {}, "", 1, "zeppik: the manifests in {dir}/assets/sprites lack spr_TriShield",
         {{"sprites/battle.manifest", "spr_TriShield"}}, {}, true},
        {"a window without a sound's line", {}, "", 1, "zeppik: {dir}/assets/sounds/sounds.txt lacks snd_Lazer",
         {{"sounds/sounds.txt", "snd_Lazer"}}, {}, true},
        {"a window without a font's line", {}, "", 1, "zeppik: {dir}/assets/fonts.txt lacks fnt_Quote",
         {{"fonts.txt", "fnt_Quote"}}, {}, true},
        {"a window with no display", {}, "", 1,
         "zeppik: no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given", {}, {}, true,
         true},
        {"a window on an X display where nothing listens", {}, "", 1, "zeppik: no display: cannot open DISPLAY :987",
         {}, {}, true, true, ":987"},
        {"a window on a Wayland display where nothing listens", {}, "", 1,
         "zeppik: no display: cannot open WAYLAND_DISPLAY zeppik-nowhere", {}, {}, true, true, nullptr,
         "zeppik-nowhere"},
        {"a window on two displays where nothing listens", {}, "", 1,
         "zeppik: no display: cannot open DISPLAY :987 or WAYLAND_DISPLAY zeppik-nowhere", {}, {}, true, true,
         ":987", "zeppik-nowhere"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so no file, link or copy of the assets carries over to the
        // next one.
        TempDir dir;
        if (!c.file.empty()) dir.write("in.txt", c.file);
        for (const auto& [link, target] : c.links) {
            // A link such as sub/l.png needs its folder first; for a link directly in the
            // fixture's folder this finds the folder there and does nothing.
            std::filesystem::create_directories(std::filesystem::path(dir.at(link)).parent_path());
            // Apart from "{dir}" the target is stored as written, so "../t.png" stays relative to
            // the link's own folder. It need not exist, which is how the rows get their dangling
            // links and loops.
            std::filesystem::create_symlink(fill(target, dir.path()), dir.at(link));
        }
        const std::string assets = c.cuts.empty() ? ZEPPIK_ASSETS_DIR : assetsWithout(dir, c.cuts);
        std::vector<std::string> args;
        if (!c.window) args.push_back("--headless");
        for (const std::string& a : c.args) args.push_back(fill(a, dir.path()));
        // dummy is SDL's driver without a screen, so the window rows need no display. These Env
        // objects must stay in scope until the run is over.
        Env video("SDL_VIDEODRIVER", c.noDisplay ? nullptr : "dummy");
        // Outside the noDisplay rows the variable is set to the value it already has, which leaves
        // it unchanged.
        Env x11("DISPLAY", c.noDisplay ? c.display : getenv("DISPLAY"));
        Env wayland("WAYLAND_DISPLAY", c.noDisplay ? c.wayland : getenv("WAYLAND_DISPLAY"));
        // As in a desktop session: without it the Wayland library itself complains on stderr.
        Env runtimeDir("XDG_RUNTIME_DIR", c.noDisplay ? dir.path().c_str() : getenv("XDG_RUNTIME_DIR"));
        // Taken after the input, links and copied assets are in place and right before the run, so
        // any difference afterwards is the run's doing.
        const std::string before = c.status == 2 ? contents(dir) : "";
        const Outcome o = zeppik(args, assets, c.window ? kNoGame : kGame);
        EXPECT_EQ(o.status, c.status);
        // The whole of stderr has to match, so a second line, such as a warning from a library,
        // fails the row as well.
        EXPECT_EQ(o.err, fill(c.message, dir.path()) + "\n");
        EXPECT_EQ(o.out, "");
        // Bad arguments and input are found before anything is made, emptied or written.
        if (c.status == 2) {
            EXPECT_EQ(contents(dir), before);
        }
        if (!c.file.empty()) {
            // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both strings on a
            // mismatch, and one of the inputs has ten million digits. This check also covers the
            // status 1 rows that have an input.
            EXPECT_TRUE(readAll(dir.at("in.txt")) == c.file) << "the input was written over";
        }
    }
}

// The frame the game ends on is still run, drawn and traced: a screenshot of it and a trace
// that starts on it are kept, and the run ends well.
TEST(Failures, TheFrameTheGameEndsOnIsStillShotAndTraced) {
    // The counterpart of the table rows that ask for frame 361: with the same key press on frame
    // 360, a request for 360 is met and one for 361 fails with status 1.
    TempDir dir;
    dir.write("in.txt", "360 key Escape press\n");
    const Outcome o = zeppik({"--headless", "--frames", "400", "--input", dir.at("in.txt"), "--screenshot",
                              "360:" + dir.at("a.png"), "--trace", dir.at("t"), "--trace-from", "360"});
    // Ending on frame 360 of the 400 asked for is no failure in itself; only an output that could
    // not be made is one.
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P,
    // which is no hex digit.
    EXPECT_EQ(readAll(dir.at("a.png")).rfind("\x89PNG", 0), 0u) << "no screenshot of frame 360";
    const std::string trace = readAll(dir.at("t"));
    EXPECT_EQ(trace.rfind("{\"frame\":360,", 0), 0u) << trace.substr(0, 80);
    EXPECT_NE(trace.find("\"events\":[\"game ended\"]"), std::string::npos);
    // One newline means one record: the trace starts on frame 360 and the game runs no frame after
    // it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 1);
}

// Both failures give 1: the arguments are fine, and the fault shows only when the text is written.
TEST(Failures, AClosedStandardOutputFailsTheTraceAndTheHelp) {
    Outcome o = zeppikWithoutStdout({"--headless", "--frames", "5", "--trace", "-"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zeppik: cannot write the trace to standard output: Bad file descriptor\n");
    o = zeppikWithoutStdout({"--help"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zeppik: cannot write the usage to standard output\n");
}

// A trace to "-" meets a screenshot that leads where standard output goes: a pipe (through
// /dev/stdout) or a file it is redirected into (by that file's own name).
TEST(Failures, StandardOutputMeetsTheScreenshotsThatLeadToIt) {
    TempDir dir;
    // /dev/stdout stands for whatever descriptor 1 is when it is opened, so this one link leads to
    // the pipe during the first run.
    std::filesystem::create_symlink("/dev/stdout", dir.at("out.png"));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);  // a write that should not come fails, never waits
    Outcome o = zeppikWithStdoutOn(pipeEnds[1], {"--headless", "--frames", "5", "--trace", "-", "--screenshot",
                                                 "3:" + dir.at("out.png")});
    // The test's own write end has to go before the read below. While any writer is open, a read
    // from an empty pipe waits instead of reporting the end.
    close(pipeEnds[1]);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "zeppik: --trace - and --screenshot 3:" + dir.at("out.png") + " write one file\n");
    char byte;
    // 0 is the end of the pipe with nothing in it. A single byte of trace or picture would make it
    // 1.
    EXPECT_EQ(read(pipeEnds[0], &byte, 1), 0) << "the pipe was written";
    close(pipeEnds[0]);

    // Opens the file as a shell would for `> shot.png`: created if missing, emptied if there.
    const int file = open(dir.at("shot.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    // The flags come in the other order than in the first run, yet the message still names --trace
    // first. The ./ shows that the file itself is compared, not the spelling of its path.
    o = zeppikWithStdoutOn(file, {"--headless", "--frames", "5", "--screenshot", "3:" + dir.at("./shot.png"), "--trace", "-"});
    close(file);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "zeppik: --trace - and --screenshot 3:" + dir.at("./shot.png") + " write one file\n");
    // Neither a trace line nor a picture got into the file, so the clash was found before any
    // output.
    EXPECT_EQ(readAll(dir.at("shot.png")), "");
}

TEST(Failures, ADamagedSpriteStopsTheStartNamingItsFile) {
    TempDir dir;
    const std::string square =
        sdl_test::svg(20, 20, "\n<rect width=\"20\" height=\"20\" fill=\"#fff\"/>\n<rect width=\"9\" height=\"9\"/>\n");
    dir.write("sprites/a.svg", square.substr(0, square.size() - 30));  // cut inside the second rect
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center precise\n");
    // The folder holds nothing but sprites, with no font or sound table, and still the damaged
    // sprite is the one thing reported: its file is read before those tables are missed.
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
    // Differs from the default in one row only, which points the run at a folder that does not
    // exist.
    std::string assets = "{dir}/assets";  // the assets folder the run is given
};

// The run, as another user when folders are shut to it: mode 000 stops no root.
Outcome runAs(const std::vector<std::string>& shut, const TempDir& dir, const std::function<Outcome()>& run) {
    // Without closed folders the run stays in this process under the current user, and the
    // permissions are left alone.
    if (shut.empty()) return run();
    namespace fs = std::filesystem;
    // The other user must be able to enter and list every folder and read every file here.
    // Otherwise the run would stop at some other path than the one the row closes.
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path()))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms::others_read | fs::perms::others_exec
                                                           : fs::perms::others_read,
                        fs::perm_options::add);
    // Comes after the loop, which would otherwise open these folders again. Without an option
    // fs::permissions replaces the mode, so the bits added above are gone too.
    for (const std::string& path : shut) fs::permissions(dir.at(path), fs::perms::none);
    // The result comes back as a list of strings, so the Outcome is taken apart here into status,
    // stdout and stderr and put together again below.
    const std::vector<std::string> said = testing_support::asAnotherUser([&] {
        const Outcome o = run();
        return std::vector<std::string>{std::to_string(o.status), o.out, o.err};
    });
    // Opened again for the owner, so that the folder can be listed and cleared afterwards even
    // when the tests do not run as root.
    for (const std::string& path : shut) fs::permissions(dir.at(path), fs::perms::owner_all);
    // Any other count means that the run did not report back. Status -1 matches no row, so the
    // test fails with this text instead of reading entries that are not there.
    if (said.size() != 3) return {-1, "", "the run as another user told nothing"};
    return {std::stoi(said[0]), said[1], said[2]};
}

TEST(Failures, DamagedAssetsStopTheStartInOneLineHeadlessAndInTheWindow) {
    const std::string loop = "Too many levels of symbolic links";
    // What a message names depends on where the reading stops. A closed sprites folder is named
    // itself, as it cannot be listed, whereas with pilots closed the message names the sprite file
    // inside that could not be read. The size rows go far beyond the limits their messages state:
    // 40000 against 4096 px, and 2000000000 against 400 px.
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
    // One setting serves the whole test; it matters for the window runs, which must not depend on
    // a real display.
    Env video("SDL_VIDEODRIVER", "dummy");
    for (const Damage& c : cases)
        for (const bool window : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (window ? ", in the window" : ", headless"));
            TempDir dir;
            // No cuts, so this only makes the copy to be damaged. The returned path is not needed,
            // because c.assets says which folder the run gets.
            assetsWithout(dir, {});
            for (const auto& [link, target] : c.links) {
                // The real file has to go first, as a link cannot be made over an existing name. A
                // link in logo.svg's place with the target logo.svg then leads to itself.
                std::filesystem::remove(dir.at(link));
                std::filesystem::create_symlink(target, dir.at(link));
            }
            for (const std::string& path : c.folders) {
                std::filesystem::remove(dir.at(path));
                std::filesystem::create_directory(dir.at(path));
            }
            for (const auto& [file, text] : c.files) dir.write(file, text);
            // An empty argument list asks for the window.
            const std::vector<std::string> args =
                window ? std::vector<std::string>{} : std::vector<std::string>{"--headless", "--frames", "5"};
            // All damage is done by now, so when folders are shut, runAs sets the permissions of
            // the files just written along with the rest.
            const Outcome o =
                runAs(c.shut, dir, [&] { return zeppik(args, fill(c.assets, dir.path()), window ? kNoGame : kGame); });
            EXPECT_EQ(o.status, 1);
            // The same text is expected headless and in the window, so both ways of starting must
            // report damaged assets alike.
            EXPECT_EQ(o.err, fill(c.message, dir.path()) + "\n");
            EXPECT_EQ(o.out, "");
        }
}

TEST(Failures, HelpPrintsTheUsageOnStandardOutput) {
    // Help is asked for alone, after --headless, and after valid options, where it must win over
    // the run those options describe.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--headless", "--help"}, {"--headless", "-h"}, {"--headless", "--frames", "5", "--help"}}) {
        SCOPED_TRACE(args.back());
        // The folder does not exist, so the usage must be printed before any asset is looked for.
        const Outcome o = zeppik(args, "/no/assets/needed");
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        // The usage has to be the very first output; the checks after it look for their text
        // anywhere.
        EXPECT_EQ(o.out.rfind("usage: zeppik\n", 0), 0u) << o.out;
        EXPECT_NE(o.out.find("zeppik --headless --frames N"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("--help"), std::string::npos) << o.out;
    }
    const Outcome wrong = zeppik({"--hepl"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "zeppik: unknown argument '--hepl'\n");  // the one line, no usage after it
}

}  // namespace
