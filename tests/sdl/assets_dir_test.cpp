// Where the game finds its assets: beside an installed executable; in the source tree only for
// the executable in its own build tree; else nowhere, which stops the start.
#include "runtime/sdl/assets_dir.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::errorOf;

// Made-up paths: the first test never touches the disk, because the two lambdas it passes in
// answer for it.
const std::string kSource = "/src/zeppik/assets";
const std::string kBuild = "/src/zeppik/build/release";

TEST(AssetsDir, TheShareFolderBesideBinElseTheSourceTreeOnlyFromTheBuildTree) {
    const struct {
        const char* what;
        std::string executableDir;  // as SDL gives it, with its last '/'
        std::set<std::string> folders;  // that are there
        // Empty only where executableDir is empty; a folder that is missing is still named.
        std::string found;
    } cases[] = {
        {"an installed copy", "/opt/p/bin/", {"/opt/p/share/zeppik"}, "/opt/p/share/zeppik"},
        {"one without the last /", "/opt/p/bin", {"/opt/p/share/zeppik"}, "/opt/p/share/zeppik"},
        {"a moved prefix", "/home/me/moved/bin/", {"/home/me/moved/share/zeppik"}, "/home/me/moved/share/zeppik"},
        {"the build tree's own binary", kBuild + "/", {}, kSource},
        {"the same by another name", "/link/to/release/", {}, kSource},
        {"a build tree with a share folder beside it", kBuild + "/", {"/src/zeppik/build/share/zeppik"},
         "/src/zeppik/build/share/zeppik"},
        // The folder it looked for: the start then says that it is missing.
        {"an installed copy without its assets", "/opt/p/bin/", {}, "/opt/p/share/zeppik"},
        {"a binary copied out of the build tree", "/tmp/bin/", {kSource}, "/tmp/share/zeppik"},
        {"an unknown executable folder", "", {kSource, "/opt/p/share/zeppik"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the case's own set counts as existing. The build tree cases with an empty set still
        // expect kSource, so the source folder is returned without isDir having confirmed it.
        auto isDir = [&](const std::string& d) { return c.folders.count(d) > 0; };
        // Two names are one folder only if both are in this set, which lets "/link/to/release/"
        // act as a link to the build tree. "/tmp/bin/" is not in it, so that case gets
        // "/tmp/share/zeppik" even though kSource exists.
        auto same = [](const std::string& a, const std::string& b) {
            const std::set<std::string> build = {kBuild, kBuild + "/", "/link/to/release/"};
            return build.count(a) > 0 && build.count(b) > 0;
        };
        EXPECT_EQ(rt::sdl::assetsDirFor(c.executableDir, kBuild, kSource, isDir, same), c.found);
    }
}

TEST(AssetsDir, TheFoldersOnDiskAreAskedAndAMissingOneStopsTheStart) {
    sdl_test::TempDir tree;
    tree.write("prefix/share/zeppik/fonts.txt", "");
    tree.write("prefix/bin/zeppik", "");
    tree.write("build/zeppik", "");
    tree.write("assets/fonts.txt", "");
    const std::string source = tree.at("assets");
    // This test binary runs from its build tree, but not from that one.
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The running binary's own folder is passed as the build folder, so the two match and the
    // source folder comes back.
    EXPECT_EQ(rt::sdl::findAssetsDir(here.string(), source), source);
    // With a different build folder the match fails, and the answer is the share path next to this
    // binary's folder, whether or not it exists.
    EXPECT_EQ(rt::sdl::findAssetsDir(tree.at("build"), source), (here.parent_path() / "share/zeppik").string());
    auto isDir = [](const std::string& d) { return std::filesystem::is_directory(d); };
    // Compares the folders themselves, not their spelling, so the trailing '/' makes no
    // difference. It throws if neither path exists, so the folders compared here must be real
    // ones.
    auto same = [](const std::string& a, const std::string& b) { return std::filesystem::equivalent(a, b); };
    EXPECT_EQ(rt::sdl::assetsDirFor(tree.at("prefix/bin/"), tree.at("build"), source, isDir, same),
              tree.at("prefix/share/zeppik"));
    // The share folder for this binary would be share/zeppik directly under the temporary tree,
    // which was never made, so the source folder is chosen.
    EXPECT_EQ(rt::sdl::assetsDirFor(tree.at("build/"), tree.at("build"), source, isDir, same), source);
    EXPECT_EQ(errorOf([&] { rt::sdl::checkAssetsDir(tree.at("prefix/share/zeppik")); }), "");
    // Removing the folder must not change the path returned, since the error below has to name it.
    std::filesystem::remove_all(tree.at("prefix/share"));
    const std::string looked = rt::sdl::assetsDirFor(tree.at("prefix/bin/"), tree.at("build"), source, isDir, same);
    EXPECT_EQ(looked, tree.at("prefix/share/zeppik"));
    EXPECT_EQ(errorOf([&] { rt::sdl::checkAssetsDir(looked); }), "no assets folder at " + looked);
    // A path that exists but is a regular file is refused just like a missing one.
    EXPECT_EQ(errorOf([&] { rt::sdl::checkAssetsDir(tree.at("assets/fonts.txt")); }),
              "no assets folder at " + tree.at("assets/fonts.txt"));
    // The empty path is what assetsDirFor gives for an unknown executable folder, so it gets a
    // message of its own.
    EXPECT_EQ(errorOf([&] { rt::sdl::checkAssetsDir(""); }),
              "cannot tell where the assets are: the executable's folder is unknown");
}

}  // namespace
