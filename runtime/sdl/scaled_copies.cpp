/*
 * Keeps a map from texture, source part, drawn size and turned flag to a stretched copy. The first
 * request only notes an entry, and find() makes the copy when the next frame asks again.
 * nextFrame() has to run once a frame, since both making and dropping go by the frame numbers
 * stored in the entries. pixels_ counts the pixels of the copies made and holds them to
 * maxPixels_.
 */
#include "runtime/sdl/scaled_copies.h"

#include <climits>
#include <iterator>

namespace rt::sdl {

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, std::size_t maxPixels)
    : renderer_(renderer), maxPixels_(maxPixels) {}

ScaledCopy* ScaledCopies::find(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned) {
    if (w < 1 || h < 1) return nullptr;
    auto [it, added] = entries_.try_emplace(Key{texture, src.x, src.y, src.w, src.h, w, h, turned});
    Entry& e = it->second;
    // Asked for in frame 4 and again in frame 5, the entry has lastFrame 4 == 5 - 1. A new entry's
    // lastFrame of 0 would pass for the frame before in frame 1, so `added` rules it out.
    const bool lastFrameToo = !added && e.lastFrame == frame_ - 1;
    e.lastFrame = frame_;
    const std::size_t size = std::size_t(w) * std::size_t(h);
    // Over the limit the entry stays without a copy, and the next frame that asks tries again.
    if (!e.copy.texture && lastFrameToo && pixels_ + size <= maxPixels_) {
        e.copy.texture = make(texture, src, w, h, turned);
        if (e.copy.texture) pixels_ += size;
    }
    return e.copy.texture ? &e.copy : nullptr;
}

// Drawn by the renderer onto a texture of the drawn size, unblended and untinted: what it
// stretches into before it tints, blends and turns.
TexturePtr ScaledCopies::make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (!turned && SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    TexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) return nullptr;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy.get()) == 0 &&
                       SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
    // The target and the texture's own settings are put back before `drawn` is tested, so a failed
    // draw leaves them as they were too.
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (!drawn) return nullptr;
    SDL_ScaleMode scale;
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureScaleMode(copy.get(), scale);  // it is turned as the original would be
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

ScaledCopies::Entries::iterator ScaledCopies::erase(Entries::iterator it) {
    // Elements 5 and 6 of the key are the drawn w and h; an entry without a copy was not counted.
    if (it->second.copy.texture) pixels_ -= std::size_t(std::get<5>(it->first)) * std::size_t(std::get<6>(it->first));
    return entries_.erase(it);
}

void ScaledCopies::nextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.lastFrame >= frame_ - 1 ? std::next(it) : erase(it);
}

void ScaledCopies::drop(SDL_Texture* texture) {
    // The texture comes first in the key, so its entries lie side by side, and this is the lowest
    // key it can have.
    auto it = entries_.lower_bound(Key{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, false});
    while (it != entries_.end() && std::get<0>(it->first) == texture) it = erase(it);
}

void ScaledCopies::clear() {
    entries_.clear();
    pixels_ = 0;
}

std::size_t ScaledCopies::copies() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.copy.texture != nullptr;
    return n;
}

}  // namespace rt::sdl
