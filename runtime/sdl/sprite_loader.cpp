#include "runtime/sdl/sprite_loader.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "runtime/excerpt.h"
#include "runtime/sdl/parallel.h"
#include "runtime/sdl/svg_raster.h"
#include "runtime/sdl/table_file.h"

namespace rt::sdl {

namespace {

struct Entry {
    Sprite sprite;
    bool centred = false;
    int line = 0;
    std::string error;  // set when rasterising fails
};

MaskKind maskKind(const std::string& word, const std::string& where) {
    if (word == "precise") return MaskKind::Precise;
    if (word == "rectangle") return MaskKind::Rectangle;
    if (word == "ellipse") return MaskKind::Ellipse;
    throw std::runtime_error(where + "unknown mask kind " + excerpt(word));
}

Entry parseLine(const TableLine& line, const std::string& manifest, const std::filesystem::path& dir) {
    const std::string where = lineError(manifest, line.number, "");
    const std::vector<std::string> w = splitWords(line.text);
    if (w.size() != 5)
        throw std::runtime_error(where + "expected NAME FILE FRAMES ORIGIN MASK, found " +
                                 std::to_string(w.size()) + " fields");
    Entry e;
    e.line = line.number;
    e.sprite.name = w[0];
    e.sprite.file = (dir / w[1]).string();
    if (!parseInt(w[2], e.sprite.frames) || e.sprite.frames < 1)
        throw std::runtime_error(where + "frame count " + excerpt(w[2]) + " is not a whole number of at least 1");
    if (w[3] == "center") {
        e.centred = true;
    } else {
        const std::size_t comma = w[3].find(',');
        if (comma == std::string::npos ||
            !parseNumber(std::string_view(w[3]).substr(0, comma), e.sprite.originX) ||
            !parseNumber(std::string_view(w[3]).substr(comma + 1), e.sprite.originY))
            throw std::runtime_error(where + "origin " + excerpt(w[3]) + " is neither center nor X,Y");
    }
    e.sprite.mask.kind = maskKind(w[4], where);
    return e;
}

bool anyVisible(const unsigned char* rgba, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[std::size_t(y) * std::size_t(pitch) + std::size_t(x) * 4 + 3] != 0) return true;
    return false;
}

// Rasterises at scale 1 and fills in the size, the centred origin and the mask.
void rasterise(Entry& e) {
    Sprite& s = e.sprite;
    const std::string who = " (" + s.name + ")";
    if (!std::filesystem::is_regular_file(s.file)) {
        e.error = "missing sprite file " + s.file + who;
        return;
    }
    std::string svg, why;
    try {
        svg = readFile(s.file);
    } catch (const std::exception& ex) {
        e.error = std::string(ex.what()) + who;
        return;
    }
    SurfacePtr image = rasteriseSvg(svg, 0, 0, why);
    if (!image) {
        e.error = "cannot read SVG " + s.file + who + ": " + why;
        return;
    }
    if (image->w % s.frames != 0) {
        e.error = "SVG " + s.file + who + " is " + std::to_string(image->w) +
                  " px wide, which does not split into " + std::to_string(s.frames) + " equal frames";
        return;
    }
    s.width = image->w / s.frames;
    s.height = image->h;
    if (e.centred) {
        s.originX = s.width / 2.0;
        s.originY = s.height / 2.0;
    }
    SDL_LockSurface(image.get());
    const auto* rgba = static_cast<const unsigned char*>(image->pixels);
    const bool visible = anyVisible(rgba, image->w, image->h, image->pitch);
    s.mask = buildMask(s.mask.kind, rgba, image->w, image->h, image->pitch, s.frames);
    SDL_UnlockSurface(image.get());
    // A sprite that draws nothing, or cannot be hit, is a broken file, not a choice.
    if (!visible) e.error = "SVG " + s.file + who + " draws nothing: every pixel is transparent";
    else if (s.mask.kind == MaskKind::Precise && s.mask.empty())
        e.error = "SVG " + s.file + who + " has an empty precise mask: no pixel is more than half opaque";
}

}  // namespace

// The main manifest first, then every "*.manifest" beside it in name order, so each part
// of the game can keep its own list.
static std::vector<std::string> manifests(const std::filesystem::path& dir) {
    std::vector<std::string> extra;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.path().extension() == ".manifest") extra.push_back(f.path().string());
    std::sort(extra.begin(), extra.end());
    extra.insert(extra.begin(), (dir / "manifest.txt").string());
    return extra;
}

rt::SpriteSet loadSprites(const std::string& assetsDir) {
    const std::filesystem::path dir = std::filesystem::path(assetsDir) / "sprites";
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (const std::string& manifest : manifests(dir))
        for (const TableLine& line : readTable(manifest)) {
            entries.push_back(parseLine(line, manifest, dir));
            if (!names.insert(entries.back().sprite.name).second)
                throw std::runtime_error(
                    lineError(manifest, line.number, "sprite " + entries.back().sprite.name + " is listed twice"));
        }
    // Rasterising is the slow part of start-up, and every sprite is independent.
    parallelFor(entries.size(), [&](std::size_t i) { rasterise(entries[i]); });
    SpriteSet set;
    for (Entry& e : entries) {
        if (!e.error.empty()) throw std::runtime_error(e.error);
        set.add(std::move(e.sprite));
    }
    return set;
}

}  // namespace rt::sdl
