#pragma once
#include <string>
#include <unordered_map>

#include "runtime/sdl/sdl_handles.h"
#include "runtime/sprite.h"

namespace rt::sdl {

// Every sprite's strip as a texture rasterised from its SVG at the view's scale. A texture
// made at another scale is made again when next asked for, so sprites stay crisp at any
// window size.
class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture;
        double scale;  // the scale it was rasterised at (below the view's only when too big)
        int frameW, frameH;
    };
    SpriteTextures(SDL_Renderer* renderer, const SpriteSet& sprites);

    void setScale(double scale) { scale_ = scale; }
    // Throws std::runtime_error naming the SVG when it cannot be read.
    Texture get(const Sprite& s);
    // Rasterises every sprite of the set at the current scale, several at a time.
    void preload();
    void forget();  // after the renderer lost its textures

private:
    struct Entry {
        std::string svg;  // read once
        TexturePtr texture;
        double scale = 0;
        int frameW = 0, frameH = 0;
    };
    struct Raster {
        SurfacePtr image;
        double scale = 0;
        int frameW = 0, frameH = 0;
        std::string error;
    };
    double scaleFor(const Sprite& s) const;
    bool stale(const Sprite& s, const Entry& e) const { return !e.texture || e.scale != scaleFor(s); }
    static Raster rasterise(const Sprite& s, Entry& e, double scale);
    void upload(const Sprite& s, Entry& e, Raster r);

    SDL_Renderer* renderer_;
    const SpriteSet& sprites_;
    double scale_ = 1;
    int maxW_ = 0, maxH_ = 0;  // the renderer's texture limits; 0: none
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace rt::sdl
