#include "runtime/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "runtime/sdl/svg_raster.h"
#include "runtime/sdl/table_file.h"

namespace rt::sdl {

namespace {
struct Size {
    int frameW, frameH;
};
// Rounds one frame, not the strip, so the strip splits evenly: four 33 px frames at 1.5 are 50 px
// each and make 200 px, where rounding the strip would give 198. At least 1 px is kept, since a
// size of 0 asks rasteriseSvg for the SVG's own size.
Size sizeAt(const Sprite& s, double scaleX, double scaleY) {
    return {std::max(1, int(std::lround(s.width * scaleX))), std::max(1, int(std::lround(s.height * scaleY)))};
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteSet& sprites)
    : renderer_(renderer), sprites_(sprites) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // 0 where the renderer has no limit of its own (the software one).
        if (info.max_texture_width > 0) maxW_ = std::min(maxW_, info.max_texture_width);
        if (info.max_texture_height > 0) maxH_ = std::min(maxH_, info.max_texture_height);
        // Stays null for other renderers, so testing copies_ is also the test for a software
        // renderer.
        if (info.flags & SDL_RENDERER_SOFTWARE) copies_ = std::make_unique<ScaledCopies>(renderer_);
    }
}

ScaledCopy* SpriteTextures::scaledCopy(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned) {
    return copies_ ? copies_->find(texture, src, w, h, turned) : nullptr;
}

void SpriteTextures::nextFrame() {
    if (copies_) copies_->nextFrame();
}

// The view's scale times the levels', unless the strip would then be larger than the renderer
// can hold or the rasteriser make.
SpriteTextures::Scales SpriteTextures::scalesFor(const Sprite& s, Key key) const {
    // The limits apply to each axis on its own, and to the width of the whole strip: with maxW_ at
    // 8192, a 4096 px strip wanted at 4 gets 2, while its height may keep 4.
    Scales r{std::ldexp(scale_, key.first), std::ldexp(scale_, key.second)};
    r.x = std::min(r.x, double(maxW_) / (double(s.width) * s.frames));
    r.y = std::min(r.y, double(maxH_) / s.height);
    return r;
}

// Entries are keyed by the sprite's address, so the sprites must stay where they are while this
// object is in use.
SpriteTextures::Entry& SpriteTextures::entryOf(const Sprite& s) {
    Entry& e = entries_[&s];
    if (!e.svg) e.svg = s.svg;  // read when it was loaded
    if (!e.svg) {
        try {
            e.svg = std::make_shared<const std::string>(readFile(s.file));
        } catch (const std::exception& ex) {
            throw std::runtime_error(std::string(ex.what()) + " (" + s.name + ")");
        }
    }
    return e;
}

void SpriteTextures::upload(const Sprite& s, Level& l, SurfacePtr image, Scales scale) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, image.get()));
    if (!texture)
        throw std::runtime_error("cannot make a texture of " + s.file + " (" + s.name + "): " + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Size size = sizeAt(s, scale.x, scale.y);
    // Copies are looked up by texture pointer, so those of the old texture go before it is
    // destroyed by the assignment below.
    if (copies_ && l.texture) copies_->drop(l.texture.get());
    l.texture = std::move(texture);
    l.scale = scale;
    l.frameW = size.frameW;
    l.frameH = size.frameH;
}

void SpriteTextures::queue(const Sprite& s, Entry& e, Key key, Scales scale) {
    Level& l = e.levels[key];
    // get() asks again at each draw until the level is ready; this keeps one scale from being
    // queued twice.
    if (l.queued == scale) return;
    const Size size = sizeAt(s, scale.x, scale.y);
    queue_->push({&s, key, scale.x, scale.y, e.svg, size.frameW * s.frames, size.frameH});
    l.queued = scale;
}

// Takes in what the thread has made, unless the view has moved on since it was asked for.
void SpriteTextures::takeFinished() {
    // A result clears the mark only if it answers the latest request. One for an outdated scale is
    // dropped, along with any error it carries.
    if (!queue_) return;
    for (RasterQueue::Done& d : queue_->take()) {
        const Sprite& s = *static_cast<const Sprite*>(d.job.owner);
        Level& l = entries_[&s].levels[d.job.level];
        const Scales made{d.job.scaleX, d.job.scaleY};
        if (l.queued == made) l.queued = {};
        if (!(made == scalesFor(s, d.job.level)) || (l.texture && l.scale == made)) continue;
        if (!d.image) throw std::runtime_error("cannot read SVG " + s.file + " (" + s.name + "): " + d.error);
        upload(s, l, std::move(d.image), made);
    }
}

SpriteTextures::Texture SpriteTextures::get(const Sprite& s, double xscale, double yscale, bool faint) {
    takeFinished();
    Entry& e = entryOf(s);
    // The sign only mirrors, so -2 and 2 share a level.
    const Key level{textureLevel(std::abs(xscale)), textureLevel(std::abs(yscale))};
    const Scales want = scalesFor(s, level);
    Level& l = e.levels[level];
    if (l.texture && l.scale == want) return view(l);

    if (background_) {
        // The nearest level made so far stands in while the wanted one is made.
        const Level* stand = nullptr;
        // Steps on both axes are added: for {2, 0}, a texture at {1, 0} is 1 away and beats {0, 0}
        // at 2. After a change of view the wanted level's own old texture is 0 away and wins.
        int distance = 0;
        for (const auto& [k, other] : e.levels) {
            const int apart = std::abs(k.first - level.first) + std::abs(k.second - level.second);
            if (other.texture && (!stand || apart < distance)) {
                stand = &other;
                distance = apart;
            }
        }
        // A faint sprite with no texture yet yields an empty Texture instead of a wait, so callers
        // passing faint must expect one.
        if (stand || faint) {
            queue(s, e, level, want);
            return stand ? view(*stand) : Texture{};
        }
        // Nothing to show yet: made here and now, and not twice.
        if (queue_->cancel(&s, level)) l.queued = {};
    }
    // Should the queue still deliver this same scale later, takeFinished() finds it already
    // present and skips it.
    const Size size = sizeAt(s, want.x, want.y);
    std::string why;
    SurfacePtr image = rasteriseSvg(*e.svg, size.frameW * s.frames, size.frameH, why);
    if (!image) throw std::runtime_error("cannot read SVG " + s.file + " (" + s.name + "): " + why);
    upload(s, l, std::move(image), want);
    return view(l);
}

void SpriteTextures::preload() {
    background_ = true;
    if (!queue_) queue_ = std::make_unique<RasterQueue>();
    for (const Sprite* s : sprites_.all()) {
        // scalesFor() divides by these.
        if (s->width <= 0 || s->height <= 0 || s->frames < 1) continue;
        Entry& e = entryOf(*s);
        const Scales own = scalesFor(*s, {0, 0});
        const Level& l = e.levels[{0, 0}];
        if (!l.texture || !(l.scale == own)) queue(*s, e, {0, 0}, own);
    }
}

void SpriteTextures::finishBackgroundWork() {
    if (!queue_) return;
    queue_->drain();
    takeFinished();
}

// The SVG text stays for remaking. A level's old scale may stay too, since get() tests the texture
// first, and queued work remains usable because it arrives as surfaces.
void SpriteTextures::forget() {
    if (copies_) copies_->clear();
    for (auto& [sprite, e] : entries_)
        for (auto& [k, l] : e.levels) l.texture.reset();
}

}  // namespace rt::sdl
