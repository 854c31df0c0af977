/*
 * Checks the names a program uses against the loaded sprites, sounds and fonts, in that order. For
 * each kind, lacking collects the unknown names into one string, and an empty string means that
 * nothing is missing. The first kind with a gap throws, so gaps in later kinds are not reported
 * until it is mended.
 */
#include "runtime/sdl/named_assets.h"

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

namespace rt::sdl {

namespace {
// "A, B, C": the names that `has` does not know, each once and in name order.
std::string lacking(const std::vector<std::string>& names, const std::function<bool(const std::string&)>& has) {
    // With neither name known, "b", "a", "b" comes out as "a, b".
    std::set<std::string> missing;
    for (const std::string& n : names)
        if (!has(n)) missing.insert(n);
    std::string list;
    for (const std::string& n : missing) list += (list.empty() ? "" : ", ") + n;
    return list;
}

// Works for any spec with a `name`. The returned function holds a reference to `specs`, so the
// vector must outlive it.
template <class Spec>
std::function<bool(const std::string&)> listedIn(const std::vector<Spec>& specs) {
    return [&specs](const std::string& name) {
        for (const Spec& s : specs)
            if (s.name == name) return true;
        return false;
    };
}
}  // namespace

void checkNamedAssets(const AssetNames& named, const std::string& assetsDir, const SpriteSet& sprites,
                      const std::vector<FontSpec>& fonts, const std::vector<SoundSpec>& sounds) {
    const std::filesystem::path dir(assetsDir);
    std::string missing = lacking(named.sprites, [&](const std::string& n) { return sprites.find(n) != nullptr; });
    if (!missing.empty())
        throw std::runtime_error("the manifests in " + (dir / "sprites").string() + " lack " + missing);
    missing = lacking(named.sounds, listedIn(sounds));
    if (!missing.empty()) throw std::runtime_error((dir / "sounds" / "sounds.txt").string() + " lacks " + missing);
    missing = lacking(named.fonts, listedIn(fonts));
    if (!missing.empty()) throw std::runtime_error((dir / "fonts.txt").string() + " lacks " + missing);
}

}  // namespace rt::sdl
