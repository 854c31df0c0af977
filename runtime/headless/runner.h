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

// Loads the sprites and fonts and checks the sound table (a headless run plays no sound),
// then holds the tables against what the program names. Throws std::runtime_error naming
// the file at fault.
Assets loadAssets(const std::string& assetsDir, const AssetNames& named = {});

// Runs the game without a window, as the arguments after --headless say. Returns the
// exit status: 0 after the frames or when the game ends; 2 for bad arguments or input
// (an output that cannot be written, say into a missing folder, or that would overwrite the
// input or another output is one, found before anything is written); 1 for a start-up error
// (a damaged asset, a table that lacks a name the game asks for) or a request that could
// not be met (a write that failed during the run, a screenshot or trace start that the game
// ended before). Each failure says what and where in one line on stderr, paths escaped.
int run(const std::vector<std::string>& args, const std::string& assetsDir,
        const ProgramFactory& make);

// The same from parsed options and loaded assets, for callers that make many runs.
int run(const Options& options, const Assets& assets, const ProgramFactory& make);

}  // namespace rt::headless
