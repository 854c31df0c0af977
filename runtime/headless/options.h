#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rt::headless {

struct Screenshot {
    long frame;
    std::string path;
};

struct Options {
    long frames = 0;
    std::uint64_t seed = 1;
    std::string input;        // empty: no input
    bool advertsAvailable = false;
    std::string trace;        // empty: no trace; "-": standard output
    long traceFrom = 1;
    long traceTo = -1;        // -1: to the end
    bool traceDraws = false;
    std::vector<Screenshot> screenshots;
    bool help = false;        // --help or -h: print the usage and do nothing else
};

// Parses the arguments after --headless; throws std::runtime_error saying what is wrong.
// A request that could not be met is wrong too: a flag given twice (only --screenshot makes
// a list), a screenshot or trace start after the last frame, a trace option without --trace,
// a screenshot whose name does not end in .png.
Options parseOptions(const std::vector<std::string>& args);

// Throws std::runtime_error when an output cannot be written (its folder is missing or cannot
// be written, or it is a folder), would overwrite the input file, or two outputs would write
// one file. Paths are compared where their writes would land, every link followed: "a.png",
// "./a.png" and a link to either clash, and so does a trace to "-" (standard output) with a
// path that leads to standard output's file. Nothing is written.
void checkPaths(const Options& options);

// Every way to start the program.
extern const char* const kUsage;

// Prints kUsage on standard output for --help: returns 0, or 1 with a message on stderr
// when standard output cannot take it.
int printUsage();

}  // namespace rt::headless
