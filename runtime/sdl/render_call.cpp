#include "runtime/sdl/render_call.h"

namespace rt::sdl {

void perform(SDL_Renderer* renderer, const RenderCall& c) {
    switch (c.op) {
        case RenderCall::Op::Clear: {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);  // the whole target, bars included
            const SDL_Rect field{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
            SDL_RenderSetClipRect(renderer, &field);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
            SDL_RenderFillRectF(renderer, &c.dst);
            break;
        }
        case RenderCall::Op::Fill:
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer, &c.dst);
            break;
        case RenderCall::Op::Copy:
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(renderer, c.texture, nullptr, &c.dst);
            break;
        case RenderCall::Op::CopyEx:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
            break;
    }
}

}  // namespace rt::sdl
