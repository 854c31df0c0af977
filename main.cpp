// Chooses the platform: a window by default, or the headless runner for tests and traces.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/game.h"
#include "runtime/headless/command_line.h"

int main(int argc, char** argv) {
    const rt::ProgramFactory make = [](const rt::Services& services) -> std::unique_ptr<rt::Program> {
        return std::make_unique<zeppik::Game>(services);
    };
    return rt::headless::runCommandLine({argv + 1, argv + argc}, ZEPPIK_ASSETS_DIR,
                                        [] { return std::uint64_t(std::random_device{}()); }, make);
}
