#pragma once
#include <string>
#include <vector>

#include "runtime/headless/options.h"
#include "runtime/program.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sprite.h"

namespace rt::headless {

// What a headless run draws with, loaded once.
struct Assets {
    SpriteSet sprites;
    std::vector<sdl::FontSpec> fonts;
};

// Loads the sprites and fonts and checks the sound table (a headless run plays no sound).
// Throws std::runtime_error naming the file at fault.
Assets loadAssets(const std::string& assetsDir);

// Runs the game without a window, as the arguments after --headless say. Returns the
// exit status: 0 after the frames or when the game ends, 2 for bad arguments or input,
// 1 for a start-up error or a request that could not be met (a trace that could not be
// written, a screenshot or trace start that the game ended before). Each failure says
// what and where on stderr.
int run(const std::vector<std::string>& args, const std::string& assetsDir,
        const ProgramFactory& make);

// The same from parsed options and loaded assets, for callers that make many runs.
int run(const Options& options, const Assets& assets, const ProgramFactory& make);

}  // namespace rt::headless
