#include "runtime/sdl/assets_dir.h"

#include <SDL.h>

#include <filesystem>

namespace rt::sdl {

std::string assetsDirFor(const std::string& executableDir, const std::string& sourceAssets,
                         const std::function<bool(const std::string&)>& isDirectory) {
    if (executableDir.empty()) return sourceAssets;
    const std::string installed =
        (std::filesystem::path(executableDir) / ".." / "share" / "zeppik").lexically_normal().string();
    return isDirectory(installed) ? installed : sourceAssets;
}

std::string findAssetsDir(const std::string& sourceAssets) {
    std::string executableDir;
    if (char* base = SDL_GetBasePath()) {
        executableDir = base;
        SDL_free(base);
    }
    return assetsDirFor(executableDir, sourceAssets, [](const std::string& dir) {
        std::error_code ec;
        return std::filesystem::is_directory(dir, ec);
    });
}

}  // namespace rt::sdl
