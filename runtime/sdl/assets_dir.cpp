/*
 * Picks the assets folder from where the executable lies, and checks it before anything is loaded.
 * findAssetsDir() hands SDL's base path and two file-system tests to assetsDirFor(), which makes
 * the choice without touching the disk itself. The folder chosen may not exist; checkAssetsDir()
 * is what turns that into an error.
 */
#include "runtime/sdl/assets_dir.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

namespace rt::sdl {

std::string assetsDirFor(const std::string& executableDir, const std::string& buildDir,
                         const std::string& sourceAssets, const std::function<bool(const std::string&)>& isDirectory,
                         const std::function<bool(const std::string&, const std::string&)>& sameFolder) {
    if (executableDir.empty()) return "";
    // Worked out on the text alone: "/opt/bin" gives "/opt/share/zeppik".
    const std::string installed =
        (std::filesystem::path(executableDir) / ".." / "share" / "zeppik").lexically_normal().string();
    if (isDirectory(installed) || !sameFolder(executableDir, buildDir)) return installed;
    return sourceAssets;
}

std::string findAssetsDir(const std::string& buildDir, const std::string& sourceAssets) {
    std::string executableDir;
    // SDL's string is the caller's to free; null leaves the folder "", which checkAssetsDir()
    // later reports.
    if (char* base = SDL_GetBasePath()) {
        executableDir = base;
        SDL_free(base);
    }
    return assetsDirFor(
        executableDir, buildDir, sourceAssets,
        [](const std::string& dir) {
            std::error_code ec;
            return std::filesystem::is_directory(dir, ec);
        },
        [](const std::string& a, const std::string& b) {
            // With an error code, a build folder that no longer exists counts as different instead
            // of throwing.
            std::error_code ec;
            return std::filesystem::equivalent(a, b, ec);
        });
}

void checkAssetsDir(const std::string& assetsDir) {
    if (assetsDir.empty())
        throw std::runtime_error("cannot tell where the assets are: the executable's folder is unknown");
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir, ec)) throw std::runtime_error("no assets folder at " + assetsDir);
}

}  // namespace rt::sdl
