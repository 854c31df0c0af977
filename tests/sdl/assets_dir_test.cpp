// Where the game finds its assets: beside an installed executable, else in the source tree.
#include "runtime/sdl/assets_dir.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/sdl/sdl_test_support.h"

namespace {

const std::string kSource = "/src/zeppik/assets";

TEST(AssetsDir, AnInstalledGameUsesTheShareFolderBesideItsBinFolder) {
    std::set<std::string> asked;
    const std::set<std::string> folders = {"/opt/p/share/zeppik", "/home/me/moved/share/zeppik"};
    auto isDir = [&](const std::string& d) {
        asked.insert(d);
        return folders.count(d) > 0;
    };
    EXPECT_EQ(rt::sdl::assetsDirFor("/opt/p/bin/", kSource, isDir), "/opt/p/share/zeppik");  // as SDL gives it
    EXPECT_EQ(rt::sdl::assetsDirFor("/opt/p/bin", kSource, isDir), "/opt/p/share/zeppik");
    EXPECT_EQ(rt::sdl::assetsDirFor("/home/me/moved/bin/", kSource, isDir), "/home/me/moved/share/zeppik");
    // A build that is not installed has no share folder beside it.
    EXPECT_EQ(rt::sdl::assetsDirFor("/src/zeppik/build/release/", kSource, isDir), kSource);
    EXPECT_TRUE(asked.count("/src/zeppik/build/share/zeppik"));
    asked.clear();
    EXPECT_EQ(rt::sdl::assetsDirFor("", kSource, isDir), kSource);  // SDL could not tell
    EXPECT_TRUE(asked.empty());
}

TEST(AssetsDir, AFolderOnDiskIsFoundAndAMissingOneIsNot) {
    sdl_test::TempDir prefix;
    prefix.write("share/zeppik/fonts.txt", "");
    prefix.write("bin/zeppik", "");
    auto isDir = [](const std::string& d) { return std::filesystem::is_directory(d); };
    EXPECT_EQ(rt::sdl::assetsDirFor(prefix.at("bin/"), kSource, isDir), prefix.at("share/zeppik"));
    std::filesystem::remove_all(prefix.at("share"));
    EXPECT_EQ(rt::sdl::assetsDirFor(prefix.at("bin/"), kSource, isDir), kSource);
}

}  // namespace
