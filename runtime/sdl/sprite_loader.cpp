#include "runtime/sdl/sprite_loader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "runtime/excerpt.h"
#include "runtime/sdl/parallel.h"
#include "runtime/sdl/svg_document.h"
#include "runtime/sdl/svg_raster.h"
#include "runtime/sdl/svg_size.h"
#include "runtime/sdl/table_file.h"
#include "runtime/sdl/work_threads.h"

namespace rt::sdl {

namespace {

struct Entry {
    Sprite sprite;
    MaskKind kind = MaskKind::Rectangle;
    bool centred = false;
    int line = 0;
    std::string error;  // set when the SVG cannot be read or makes no sprite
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
    e.kind = maskKind(w[4], where);
    return e;
}

bool anyVisible(const unsigned char* rgba, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[std::size_t(y) * std::size_t(pitch) + std::size_t(x) * 4 + 3] != 0) return true;
    return false;
}

std::string who(const Entry& e) { return " (" + e.sprite.name + ")"; }

// "40000", "96.5": a size as the file gives it.
std::string shown(double px) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", px);
    return text;
}

// Sets the error when the rasteriser should not see the SVG: a size past kMaxSpriteSide, or
// one that only rasterising would tell. A damaged document is left to the rasteriser's check,
// which says what is wrong with it.
void checkSize(Entry& e, const std::string& svg) {
    const std::optional<std::pair<double, double>> size = svgDeclaredSize(svg);
    const std::string file = "SVG " + e.sprite.file + who(e);
    if (!size) {
        if (svgDocumentError(svg).empty())
            e.error = file + " gives no size: its root element needs a width and height in px (or in, cm, mm, pt" +
                      " or pc) or a viewBox";
    } else if (size->first > kMaxSpriteSide || size->second > kMaxSpriteSide) {
        e.error = file + " is " + shown(size->first) + " x " + shown(size->second) + " px, more than the " +
                  std::to_string(kMaxSpriteSide) + " px a side a sprite may have";
    }
}

// The SVG's text; false, with the error set, when there is none to read or it is no size for
// a sprite.
bool readSvg(Entry& e, std::string& svg) {
    const ReadFault fault = readFileInto(e.sprite.file, svg);
    if (fault.missing) e.error = "missing sprite file " + e.sprite.file + who(e);
    else if (!fault.why.empty()) e.error = "cannot read sprite file " + e.sprite.file + who(e) + ": " + fault.why;
    else checkSize(e, svg);
    return e.error.empty();
}

// Sets the size of one frame from the strip's width and height, and a centred origin.
void setSize(Entry& e, int stripWidth, int height) {
    Sprite& s = e.sprite;
    if (stripWidth % s.frames != 0) {
        e.error = "SVG " + s.file + who(e) + " is " + std::to_string(stripWidth) +
                  " px wide, which does not split into " + std::to_string(s.frames) + " equal frames";
        return;
    }
    s.width = stripWidth / s.frames;
    s.height = height;
    if (e.centred) {
        s.originX = s.width / 2.0;
        s.originY = s.height / 2.0;
    }
}

// Rasterises at scale 1 and fills in the size, the centred origin and the mask.
void rasterise(Entry& e, const std::string& svg) {
    Sprite& s = e.sprite;
    std::string why;
    SurfacePtr image = rasteriseSvg(svg, 0, 0, why);
    if (!image) {
        e.error = "cannot read SVG " + s.file + who(e) + ": " + why;
        return;
    }
    setSize(e, image->w, image->h);
    if (!e.error.empty()) return;
    SDL_LockSurface(image.get());
    const auto* rgba = static_cast<const unsigned char*>(image->pixels);
    const bool visible = anyVisible(rgba, image->w, image->h, image->pitch);
    Mask mask = buildMask(e.kind, rgba, image->w, image->h, image->pitch, s.frames);
    SDL_UnlockSurface(image.get());
    // A sprite that draws nothing, or cannot be hit, is a broken file, not a choice.
    if (!visible) e.error = "SVG " + s.file + who(e) + " draws nothing: every pixel is transparent";
    else if (mask.kind == MaskKind::Precise && mask.empty())
        e.error = "SVG " + s.file + who(e) + " has an empty precise mask: no pixel is more than half opaque";
    s.setMask(std::move(mask));
}

// The mask as rasterising now would make it, for a sprite sized from its root element.
Mask maskLater(Entry e) {
    const int width = e.sprite.width, height = e.sprite.height;
    rasterise(e, *e.sprite.svg);
    if (!e.error.empty()) throw std::runtime_error(e.error);
    if (e.sprite.width != width || e.sprite.height != height)
        throw std::runtime_error("SVG " + e.sprite.file + who(e) + " is drawn " + std::to_string(e.sprite.width) +
                                 "x" + std::to_string(e.sprite.height) + " px a frame, not the " +
                                 std::to_string(width) + "x" + std::to_string(height) +
                                 " its root element gives");
    return e.sprite.mask();
}

// Makes the masks one after another on a single thread, so that the game keeps the other
// cores to itself.
class MasksInBackground final : public MaskWork {
public:
    explicit MasksInBackground(std::vector<WorkThreads::Job> jobs) : threads_(std::move(jobs), 1) {}
    std::string fault() const override { return threads_.fault(); }
    void finish() override { threads_.finish(); }

private:
    WorkThreads threads_;
};

// The main manifest first, then every "*.manifest" beside it in name order, so each part
// of the game can keep its own list.
std::vector<std::string> manifests(const std::filesystem::path& dir) {
    std::vector<std::string> extra;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.path().extension() == ".manifest") extra.push_back(f.path().string());
    // A folder that is not there has no main manifest either, which says so; one that cannot
    // be listed would quietly leave the other manifests out.
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw std::runtime_error("cannot read the folder " + dir.string() + ": " + ec.message());
    std::sort(extra.begin(), extra.end());
    extra.insert(extra.begin(), (dir / "manifest.txt").string());
    return extra;
}

std::vector<Entry> readManifests(const std::filesystem::path& dir) {
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (const std::string& manifest : manifests(dir))
        for (const TableLine& line : readTable(manifest)) {
            entries.push_back(parseLine(line, manifest, dir));
            if (!names.insert(entries.back().sprite.name).second)
                throw std::runtime_error(
                    lineError(manifest, line.number, "sprite " + entries.back().sprite.name + " is listed twice"));
        }
    return entries;
}

// Sizes every sprite from its root element and leaves its mask to be made later; a sprite
// whose root gives no size in whole pixels is rasterised now. Stops at the first fault.
void deferMasks(std::vector<Entry>& entries) {
    for (Entry& e : entries) {
        auto svg = std::make_shared<std::string>();
        if (!readSvg(e, *svg)) break;
        e.sprite.svg = svg;
        if (const auto size = svgOwnSize(*svg)) {
            setSize(e, size->first, size->second);
            e.sprite.setMask(std::make_shared<LazyMask>([e] { return maskLater(e); }));
        } else {
            rasterise(e, *svg);
        }
        if (!e.error.empty()) break;
    }
}

}  // namespace

rt::SpriteSet loadSprites(const std::string& assetsDir, Masks when) {
    std::vector<Entry> entries = readManifests(std::filesystem::path(assetsDir) / "sprites");
    if (when == Masks::Now) {
        // Rasterising is the slow part of start-up, and every sprite is independent.
        parallelFor(entries.size(), [&](std::size_t i) {
            auto svg = std::make_shared<std::string>();
            if (readSvg(entries[i], *svg)) rasterise(entries[i], *svg);
            entries[i].sprite.svg = std::move(svg);
        });
    } else {
        deferMasks(entries);
    }
    SpriteSet set;
    for (Entry& e : entries) {
        if (!e.error.empty()) throw std::runtime_error(e.error);
        set.add(std::move(e.sprite));
    }
    return set;
}

void makeMasksInBackground(rt::SpriteSet& sprites) {
    std::vector<WorkThreads::Job> jobs;
    for (const Sprite* s : sprites.all())
        if (std::shared_ptr<LazyMask> later = s->laterMask()) jobs.push_back([later] { return later->settle(); });
    sprites.keep(std::make_unique<MasksInBackground>(std::move(jobs)));
}

}  // namespace rt::sdl
