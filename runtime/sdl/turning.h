#pragma once
#include <SDL.h>

namespace rt::sdl {

// How SDL's software renderer turns a w x h image (SDL_RenderCopyEx at the image's own size,
// unmirrored, smooth): it resamples the whole image into one that holds it turned, `bounds`
// (in the image's own frame), and blends that onto the target at `place`.
struct Turning {
    SDL_Rect bounds;
    SDL_Rect place;
    int isin, icos;  // 16.16 fixed point
    int cx, cy;      // the centre, 16.16
    SDL_FPoint centre;
};

// `at`: the whole number rectangle the renderer draws into; `angle`: degrees clockwise, not a
// multiple of 90; `centre`: the point it turns about, from the rectangle's corner.
Turning turning(const SDL_Rect& at, double angle, SDL_FPoint centre);

// How many bytes of the image are worked out at once: as many as the processor takes (two
// pixels), one pixel's four, or one byte; all give the same pixels.
enum class Lanes { Widest, Four, One };

// The turned image's pixels in `part` (in the turned image's own pixels, within its bounds),
// byte for byte as the renderer makes them, from a 32-bit source; clear where it leaves them clear.
void turnPart(const SDL_Surface& source, const Turning& t, const SDL_Rect& part, Uint8* out, int outPitch,
              Lanes lanes = Lanes::Widest);

}  // namespace rt::sdl
