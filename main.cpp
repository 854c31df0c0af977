// Chooses the platform: a window by default, or the headless runner for tests and traces.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/assets_named.h"
#include "base/game.h"
#include "runtime/headless/command_line.h"
#include "runtime/sdl/assets_dir.h"

int main(int argc, char** argv) {
    const rt::ProgramFactory make(
        [](const rt::Services& services) -> std::unique_ptr<rt::Program> {
            return std::make_unique<zeppik::Game>(services);
        },
        zeppik::assetsNamed());
    return rt::headless::runCommandLine({argv + 1, argv + argc}, rt::sdl::findAssetsDir(ZEPPIK_ASSETS_DIR),
                                        [] { return std::uint64_t(std::random_device{}()); }, make);
}
