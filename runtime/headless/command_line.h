#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/program.h"

namespace rt::headless {

// The program's whole command line (without the program's name): nothing plays in a
// window with a seed from `windowSeed`, --headless ... runs without one, --help or -h
// prints the usage. Returns the exit status.
int runCommandLine(const std::vector<std::string>& args, const std::string& assetsDir,
                   const std::function<std::uint64_t()>& windowSeed, const ProgramFactory& make);

}  // namespace rt::headless
