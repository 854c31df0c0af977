// Chooses the platform: a window by default, or the headless runner for tests and traces.
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/game.h"
#include "runtime/headless/options.h"
#include "runtime/headless/runner.h"
#include "runtime/sdl/app.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const rt::ProgramFactory make = [](const rt::Services& services) -> std::unique_ptr<rt::Program> {
        return std::make_unique<zeppik::Game>(services);
    };
    if (!args.empty() && args[0] == "--headless")
        return rt::headless::run({args.begin() + 1, args.end()}, ZEPPIK_ASSETS_DIR, make);
    if (!args.empty()) {
        std::cerr << "zeppik: unknown argument '" << args[0] << "'\nusage: zeppik\n       "
                  << rt::headless::kUsage + 7 << '\n';
        return 2;
    }
    return rt::sdl::runWindowed(ZEPPIK_ASSETS_DIR, std::random_device{}(), make);
}
