#pragma once
#include <functional>
#include <string>

namespace rt::sdl {

// Where the game's assets are. An installed game keeps them in ../share/zeppik from the
// folder of its executable, so a prefix copied elsewhere still finds its own; a build that
// is not installed has no such folder and uses the source tree's. An unknown executable
// folder ("") means the source tree's too.
std::string assetsDirFor(const std::string& executableDir, const std::string& sourceAssets,
                         const std::function<bool(const std::string&)>& isDirectory);

// The same for this executable, from SDL_GetBasePath() and the file system.
std::string findAssetsDir(const std::string& sourceAssets);

}  // namespace rt::sdl
