/*
 * Carries out one prepared call, setting the draw colour, blend mode or texture tint it needs just
 * before it draws. The clip rectangle set by Clear stays on the renderer, so the fills and copies
 * that follow are cut off at the field's edges.
 */
#include "runtime/sdl/render_call.h"

namespace rt::sdl {

void perform(SDL_Renderer* renderer, const RenderCall& c) {
    switch (c.op) {
        case RenderCall::Op::Clear: {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            const SDL_Rect field{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            // The bars need clearing only when the field leaves part of the output uncovered.
            // SDL_RenderClear ignores the clip rectangle, so the one left by the last frame does
            // not keep it off the bars.
            if (field.x > 0 || field.y > 0 || field.x + field.w < w || field.y + field.h < h) {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);  // the bars
            }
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
        case RenderCall::Op::CopyEx:
            // Tint, opacity and blend mode are kept by the texture, so they are set for each copy;
            // otherwise the last user's would show.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            if (c.op == RenderCall::Op::Copy) SDL_RenderCopyF(renderer, c.texture, &c.src, &c.dst);
            else SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
            break;
    }
}

}  // namespace rt::sdl
