#pragma once
#include <SDL.h>

namespace rt::sdl {

// One call the canvas makes on its renderer, with everything worked out: what a bare SDL loop
// would do to draw the same thing.
struct RenderCall {
    enum class Op {
        Clear,   // `dst` (the field) filled opaque with `color`, what is outside it black
        Fill,    // `dst` filled with `color`, blended
        Copy,    // `src` of the texture into `dst`, neither turned nor mirrored (SDL_RenderCopyF)
        CopyEx,  // `src` of the texture into `dst`, turned and mirrored (SDL_RenderCopyExF)
    };
    Op op = Op::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;  // degrees clockwise, as SDL turns
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // the tint and opacity, or the fill's colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// Makes the call on the renderer.
void perform(SDL_Renderer* renderer, const RenderCall& call);

}  // namespace rt::sdl
