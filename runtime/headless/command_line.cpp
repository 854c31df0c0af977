/*
 * Picks the run mode from the first argument alone and returns that mode's exit status.
 */
#include "runtime/headless/command_line.h"

#include <iostream>

#include "runtime/excerpt.h"
#include "runtime/headless/options.h"
#include "runtime/headless/runner.h"
#include "runtime/sdl/app.h"

namespace rt::headless {

int runCommandLine(const std::vector<std::string>& args, const std::string& assetsDir,
                   const std::function<std::uint64_t()>& windowSeed, const ProgramFactory& make) {
    // The seed is drawn only on this path; headless runs never call windowSeed.
    if (args.empty()) return sdl::runWindowed(assetsDir, windowSeed(), make);
    if (args[0] == "--headless") return run({args.begin() + 1, args.end()}, assetsDir, make);
    if (args[0] == "--help" || args[0] == "-h") return printUsage();
    std::cerr << "zeppik: unknown argument " << excerpt(args[0]) << '\n';
    // A nonzero status lets a calling script notice the mistyped argument.
    return 2;
}

}  // namespace rt::headless
