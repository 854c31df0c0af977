// What the game asks for by name, held against the real asset tables and the game's code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "base/assets_named.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/sdl/sprite_loader.h"

namespace {

std::set<std::string> asSet(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

template <class Specs>
std::set<std::string> namesOf(const Specs& specs) {
    std::set<std::string> out;
    for (const auto& s : specs) out.insert(s.name);
    return out;
}

// The tables hold exactly what the game names: nothing missing, and no art, sound or font
// that nothing asks for.
TEST(AssetsNamed, TheRealTablesHoldExactlyWhatTheGameNames) {
    const rt::AssetNames named = zeppik::assetsNamed();
    const rt::SpriteSet set = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR, rt::sdl::Masks::Later);
    std::set<std::string> sprites;
    for (const rt::Sprite* s : set.all()) sprites.insert(s->name);
    EXPECT_EQ(asSet(named.sprites), sprites);
    EXPECT_EQ(asSet(named.sounds), namesOf(rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR)));
    EXPECT_EQ(asSet(named.fonts), namesOf(rt::sdl::loadFontTable(ZEPPIK_ASSETS_DIR)));
    // The art the rules count: twelve pilots, five rocks, seven power-ups, eight lasers; and
    // the five particle shapes, nineteen sounds and eight fonts.
    auto count = [&](const std::regex& pattern) {
        int n = 0;
        for (const std::string& s : asSet(named.sprites)) n += std::regex_match(s, pattern);
        return n;
    };
    EXPECT_EQ(count(std::regex("spr_(Zeppik|Hamburger|Taco|Cheese|Cow|Fish|Penguin|Bee|Unicorn|Ghost|Mouse|Octopus)")),
              12);
    EXPECT_EQ(count(std::regex("spr_Asteroid[1-5]")), 5);
    EXPECT_EQ(count(std::regex("spr_.*PU")), 7);
    EXPECT_EQ(count(std::regex("spr_.*Lazer")), 8);
    EXPECT_EQ(count(std::regex("fx_.*")), 5);
    EXPECT_EQ(asSet(named.sounds).size(), 19u);
    EXPECT_EQ(asSet(named.fonts).size(), 8u);
}

// Every sprite, sound and font name written in the game's code is one the start-up check
// knows of, so that none can be missing from a table unnoticed until the frame that wants it.
TEST(AssetsNamed, EveryNameInTheGamesCodeIsOneItReports) {
    const rt::AssetNames named = zeppik::assetsNamed();
    std::set<std::string> known = asSet(named.sprites);
    known.insert(named.sounds.begin(), named.sounds.end());
    known.insert(named.fonts.begin(), named.fonts.end());
    const std::filesystem::path root = std::filesystem::path(ZEPPIK_ASSETS_DIR).parent_path();
    const std::regex literal("\"((spr|fx|snd|fnt)_[A-Za-z0-9]+|font0)\"");
    std::set<std::string> unknown;
    int files = 0, found = 0;
    for (const char* part : {"base", "battle", "flow", "frontend", "game", "runtime"})
        for (const auto& f : std::filesystem::recursive_directory_iterator(root / part)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            std::ifstream in(f.path());
            const std::string code{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m, ++found)
                if (!known.count((*m)[1])) unknown.insert(f.path().filename().string() + ": " + (*m)[1].str());
        }
    EXPECT_GT(files, 100) << "the game's code was not found under " << root;
    EXPECT_GT(found, 100) << "too few names found to trust the search";
    std::string list;
    for (const std::string& u : unknown) list += "\n  " + u;
    EXPECT_EQ(list, "") << "names in the code that no table check covers";
}

}  // namespace
