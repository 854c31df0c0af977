#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/sdl/raster_queue.h"
#include "runtime/sdl/scaled_copies.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/texture_level.h"
#include "runtime/sprite.h"

namespace rt::sdl {

// Every sprite's strip as textures rasterised from its SVG near the sizes it is drawn at: one
// per pair of levels of textureLevel (across and down, so a laser stretched eight times along
// its flight keeps its bands), each made on first use at the view's scale, and made again when
// the view's scale has changed. So a sprite is crisp at any scale and window size, and only
// what is drawn is ever rasterised.
class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture;
        double scaleX, scaleY;  // the scales it was rasterised at, relative to the sprite's own size
        int frameW, frameH;
    };
    SpriteTextures(SDL_Renderer* renderer, const SpriteSet& sprites);

    void setScale(double scale) { scale_ = scale; }
    // The texture for `s` drawn at these scales (their sizes, mirroring aside). Throws
    // std::runtime_error naming the SVG when it cannot be read. A `faint` sprite of which
    // nothing is made yet gets no texture (null) while the thread makes it (see preload).
    Texture get(const Sprite& s, double xscale = 1, double yscale = 1, bool faint = false);
    // From now on textures are made on a thread of their own: every sprite at its own size to
    // begin with, and each new size as it is first asked for, while the nearest size already
    // made stands in; a faint one with nothing made is left out until it is made, so that
    // a fade-in from nothing (the splash) does not hold up its first frames. Until then (and for screenshots, which never call it) everything is made
    // at once when asked for.
    void preload();
    void finishBackgroundWork();  // waits for the thread's jobs and takes them in
    void forget();  // after the renderer lost its textures

    // With a software renderer: `src` of a texture of ours stretched to w x h once and kept
    // while it is drawn at that size frame after frame (see ScaledCopies); null when there is
    // none, and always with other renderers, which stretch as they draw.
    ScaledCopy* scaledCopy(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned);
    void nextFrame();
    std::size_t scaledCopies() const { return copies_ ? copies_->copies() : 0; }

private:
    using Key = std::pair<int, int>;  // the levels across and down
    struct Scales {
        double x = 0, y = 0;
        bool operator==(const Scales&) const = default;
    };
    struct Level {
        TexturePtr texture;
        Scales scale;
        int frameW = 0, frameH = 0;
        Scales queued;  // what a background job is making; 0 for none
    };
    struct Entry {
        std::shared_ptr<const std::string> svg;  // read once
        std::map<Key, Level> levels;
    };
    Scales scalesFor(const Sprite& s, Key key) const;
    Entry& entryOf(const Sprite& s);
    void queue(const Sprite& s, Entry& e, Key key, Scales scale);
    void takeFinished();
    void upload(const Sprite& s, Level& l, SurfacePtr image, Scales scale);
    static Texture view(const Level& l) { return {l.texture.get(), l.scale.x, l.scale.y, l.frameW, l.frameH}; }

    SDL_Renderer* renderer_;
    const SpriteSet& sprites_;
    double scale_ = 1;
    // The longest sides of a strip: kMaxTextureSide, or the renderer's limits when lower.
    int maxW_ = kMaxTextureSide, maxH_ = kMaxTextureSide;
    std::unique_ptr<ScaledCopies> copies_;
    std::unordered_map<const Sprite*, Entry> entries_;
    bool background_ = false;
    std::unique_ptr<RasterQueue> queue_;  // last, so it stops before the entries go
};

}  // namespace rt::sdl
