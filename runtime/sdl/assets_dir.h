#pragma once
#include <functional>
#include <string>

namespace rt::sdl {

// Where the game's assets are. An installed game keeps them in ../share/zeppik from the folder
// of its executable, so a prefix moved elsewhere still finds its own. Only the executable that
// runs from the build tree it was built in (buildDir, the same folder as executableDir by
// `sameFolder`) uses the source tree's when it has no such folder; any other gets the folder
// it looked for even when that is missing, so that it stops, saying so (checkAssetsDir),
// rather than run on a source tree that may be some other version's. An unknown executable
// folder ("") gives "": nothing can be looked for.
std::string assetsDirFor(const std::string& executableDir, const std::string& buildDir,
                         const std::string& sourceAssets, const std::function<bool(const std::string&)>& isDirectory,
                         const std::function<bool(const std::string&, const std::string&)>& sameFolder);

// The same for this executable, from SDL_GetBasePath() and the file system.
std::string findAssetsDir(const std::string& buildDir, const std::string& sourceAssets);

// Throws std::runtime_error with one line when assetsDir is not a folder: "no assets folder at
// DIR", or that the executable's folder is unknown for "".
void checkAssetsDir(const std::string& assetsDir);

}  // namespace rt::sdl
