#include "runtime/sdl/window_renderer.h"

#include <SDL_opengl.h>

#include <iostream>
#include <stdexcept>

#include "runtime/sdl/renderer_choice.h"

namespace rt::sdl {

namespace {

// GL_RENDERER or GL_VENDOR of the current context, or "" where there is none to ask.
std::string glString(GLenum name) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    if (!SDL_GL_GetCurrentContext()) return {};
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* s = get ? get(name) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Says the choice when there is something to say; true when it is SDL's software renderer.
bool software(const OfferedRenderer& o) {
    const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const RendererChoice choice = chooseRenderer({o.renderer, o.glRenderer, o.glVendor, requested ? requested : ""});
    if (!choice.note.empty()) std::cerr << "zeppik: " << choice.note << '\n';
    return choice.software;
}

}  // namespace

RendererPtr offeredRenderer(SDL_Window* window) {
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
}

OfferedRenderer describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    OfferedRenderer o{info.name, "", ""};
    // SDL's OpenGL renderers ("opengl", "opengles2") leave their context current once made.
    if (o.renderer.rfind("opengl", 0) == 0) {
        o.glRenderer = glString(GL_RENDERER);
        o.glVendor = glString(GL_VENDOR);
    }
    return o;
}

RendererPtr makeRenderer(SDL_Window* window, const OfferedRenderer* offered) {
    RendererPtr r;
    if (!offered || !software(*offered)) {
        r = offeredRenderer(window);
        // a window holds one renderer at a time
        if (r && !offered && software(describe(r.get()))) r.reset();
    }
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) throw std::runtime_error(std::string("cannot make a renderer (") + SDL_GetError() + ")");
    return r;
}

}  // namespace rt::sdl
