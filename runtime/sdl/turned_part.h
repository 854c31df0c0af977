#pragma once
#include "runtime/sdl/render_call.h"
#include "runtime/sdl/scaled_copies.h"

namespace rt::sdl {

// The software renderer turns a sprite by resampling the whole of it into an image that holds
// it turned, then blends that onto the target, however little of it shows: for the backdrop,
// turned at 1.2 times its size behind the field, three times the field. For a large copy kept
// stretched, the same turned pixels (see turning.h) are worked out here for the part inside
// `clip` only, and `call` (the copy of the whole of `copy` at its own size, turned, unmirrored)
// becomes a plain copy of that part, for the renderer to blend as it would have. False, with
// `call` as it was, where that does not apply.
bool turnShownPart(SDL_Renderer* renderer, ScaledCopy& copy, RenderCall& call, const SDL_Rect& clip);

}  // namespace rt::sdl
