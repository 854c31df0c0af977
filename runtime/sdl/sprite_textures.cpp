#include "runtime/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/sdl/parallel.h"
#include "runtime/sdl/svg_raster.h"
#include "runtime/sdl/table_file.h"

namespace rt::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteSet& sprites)
    : renderer_(renderer), sprites_(sprites) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        maxW_ = info.max_texture_width;
        maxH_ = info.max_texture_height;
    }
}

// The view's scale, unless the strip would then be larger than the renderer can hold.
double SpriteTextures::scaleFor(const Sprite& s) const {
    double r = scale_;
    if (maxW_ > 0) r = std::min(r, double(maxW_) / (double(s.width) * s.frames));
    if (maxH_ > 0) r = std::min(r, double(maxH_) / s.height);
    return r;
}

// Touches only its own entry, so different sprites can be rasterised at once.
SpriteTextures::Raster SpriteTextures::rasterise(const Sprite& s, Entry& e, double scale) {
    Raster r;
    r.scale = scale;
    const std::string who = " (" + s.name + ")";
    if (e.svg.empty()) {
        try {
            e.svg = readFile(s.file);
        } catch (const std::exception& ex) {
            r.error = std::string(ex.what()) + who;
            return r;
        }
    }
    r.frameW = std::max(1, int(std::lround(s.width * scale)));
    r.frameH = std::max(1, int(std::lround(s.height * scale)));
    std::string why;
    r.image = rasteriseSvg(e.svg, r.frameW * s.frames, r.frameH, why);
    if (!r.image) r.error = "cannot read SVG " + s.file + who + ": " + why;
    return r;
}

void SpriteTextures::upload(const Sprite& s, Entry& e, Raster r) {
    if (!r.error.empty()) throw std::runtime_error(r.error);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, r.image.get()));
    if (!texture)
        throw std::runtime_error("cannot make a texture of " + s.file + " (" + s.name + "): " + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    e.texture = std::move(texture);
    e.scale = r.scale;
    e.frameW = r.frameW;
    e.frameH = r.frameH;
}

SpriteTextures::Texture SpriteTextures::get(const Sprite& s) {
    Entry& e = entries_[&s];
    if (stale(s, e)) upload(s, e, rasterise(s, e, scaleFor(s)));
    return {e.texture.get(), e.scale, e.frameW, e.frameH};
}

void SpriteTextures::preload() {
    std::vector<std::pair<const Sprite*, Entry*>> todo;
    for (const Sprite* s : sprites_.all()) {
        if (s->width <= 0 || s->height <= 0 || s->frames < 1) continue;
        Entry& e = entries_[s];  // made here, so the map stays put while the threads work
        if (stale(*s, e)) todo.push_back({s, &e});
    }
    std::vector<Raster> rasters(todo.size());
    parallelFor(todo.size(), [&](std::size_t i) {
        rasters[i] = rasterise(*todo[i].first, *todo[i].second, scaleFor(*todo[i].first));
    });
    // Textures are the renderer's, made on its thread.
    for (std::size_t i = 0; i < todo.size(); ++i) upload(*todo[i].first, *todo[i].second, std::move(rasters[i]));
}

void SpriteTextures::forget() {
    for (auto& [sprite, e] : entries_) e.texture.reset();
}

}  // namespace rt::sdl
