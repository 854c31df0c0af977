// Chooses the platform: a window by default, or the headless runner for tests and traces.
#include <random>

#include "game/make_game.h"
#include "runtime/headless/command_line.h"
#include "runtime/sdl/assets_dir.h"

int main(int argc, char** argv) {
    return rt::headless::runCommandLine({argv + 1, argv + argc},
                                        rt::sdl::findAssetsDir(ZEPPIK_BUILD_DIR, ZEPPIK_ASSETS_DIR),
                                        [] { return std::uint64_t(std::random_device{}()); }, zeppik::gameFactory());
}
