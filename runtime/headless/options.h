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
};

// Parses the arguments after --headless; throws std::runtime_error saying what is wrong.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace rt::headless
