#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/sdl/window_renderer.h"

namespace rt::sdl {

// Asks what renderer SDL offers a window on this display, in a short-lived process of its own:
// reading the GL strings takes loading OpenGL, which with Mesa's llvmpipe maps some 60 MB that
// stay until the process ends, even when the game then draws with SDL's software renderer.
// Make it before SDL starts, while the process has one thread. It looks only where it can tell
// something: not when SDL_RENDER_DRIVER chooses the renderer, nor on SDL's dummy or offscreen video.
class RendererProbe {
public:
    RendererProbe();
    ~RendererProbe();  // a look still under way is ended
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // What it found, waiting a few seconds at most; nothing where it did not look or could not tell.
    std::optional<OfferedRenderer> take();

private:
    void end();
    int fd_ = -1;
    pid_t pid_ = -1;
};

// Whether a look can tell something, by SDL_VIDEODRIVER and SDL_RENDER_DRIVER ("" for unset).
bool worthALook(std::string_view videoDriver, std::string_view chosenRenderer);
// What the look hands back: three lines, the renderer's name and the two GL strings.
std::string toLines(const OfferedRenderer& offered);
std::optional<OfferedRenderer> fromLines(const std::string& lines);  // nothing for a broken answer

}  // namespace rt::sdl
