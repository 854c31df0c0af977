#pragma once
#include <cstddef>
#include <map>
#include <tuple>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Textures stretched once to the size they are drawn at. The software renderer stretches a
// scaled texture anew on every draw, whole even when little of it shows: into the texture's
// own pixel format when it copies it plainly, into ARGB8888 before it turns or mirrors it. A
// copy stretched by the same renderer into the same format gives it the very pixels it would
// have made, at the cost of a plain copy. A copy is made when a texture is asked for at one
// size in two frames running (so what grows or shrinks every frame is left to the renderer),
// and is dropped when a frame has passed without it.
struct ScaledCopy {
    TexturePtr texture;
    SurfacePtr pixels;  // read back when the copy is turned by hand (see turned_part.h)
    TexturePtr shown;   // the part of it turned by hand that shows
};

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer, std::size_t maxPixels = kMaxPixels);
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of `src` of `texture` stretched to w x h, to be turned or mirrored or not, or
    // null when there is none (yet).
    ScaledCopy* find(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned);
    void nextFrame();
    // Before a texture goes: its copies go with it.
    void drop(SDL_Texture* texture);
    void clear();
    std::size_t copies() const;

    static constexpr std::size_t kMaxPixels = std::size_t(24) << 20;  // about 100 MB of copies

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, bool>;  // texture, src, size, turned
    struct Entry {
        ScaledCopy copy;
        long lastFrame = 0;
    };
    using Entries = std::map<Key, Entry>;
    TexturePtr make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, bool turned);
    Entries::iterator erase(Entries::iterator it);

    SDL_Renderer* renderer_;
    std::size_t maxPixels_, pixels_ = 0;
    long frame_ = 0;
    Entries entries_;
};

}  // namespace rt::sdl
