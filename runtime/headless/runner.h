#pragma once
#include <string>
#include <vector>

#include "runtime/program.h"

namespace rt::headless {

// Runs the game without a window, as the arguments after --headless say. Returns the
// exit status: 0 after the frames or when the game ends, 2 for bad arguments or input,
// 1 for a start-up error.
int run(const std::vector<std::string>& args, const std::string& assetsDir,
        const ProgramFactory& make);

}  // namespace rt::headless
