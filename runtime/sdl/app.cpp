#include "runtime/sdl/app.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "runtime/frame_rate.h"
#include "runtime/sdl/assets_dir.h"
#include "runtime/sdl/display_check.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/frame_pacer.h"
#include "runtime/sdl/game_window.h"
#include "runtime/sdl/input_mapper.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/named_assets.h"
#include "runtime/sdl/renderer_probe.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/sdl/sprite_loader.h"
#include "runtime/sdl/window_renderer.h"

namespace rt::sdl {

namespace {

constexpr int kMaxCatchUp = 4;

// Declared outside the try block that holds the window, renderer and audio, so SDL_Quit runs after
// their destructors on every way out.
struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

// On a high-DPI display the output size in pixels is larger than the window size that mouse
// positions use. The canvas needs just the pixel view, while the mapper gets both sizes.
void updateView(SDL_Window* window, SDL_Renderer* renderer, SdlCanvas& canvas, InputMapper& input) {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_GetWindowSize(window, &ww, &wh);
    const View view = letterbox(ow, oh);
    canvas.setView(view.scale, view.offsetX, view.offsetY);
    input.setView(view, ow, oh, ww, wh);
}

void keyEvent(const SDL_KeyboardEvent& k, InputMapper& input) {
    // A held key sends repeated down events; dropping them leaves one press for each hold.
    if (k.repeat) return;
    const bool pressed = k.type == SDL_KEYDOWN;
    const SDL_Scancode sc = k.keysym.scancode;
    // Escape and Backspace go by the key's place on the keyboard, but R by its symbol, so it
    // follows the user's layout. The Android back button counts as Backspace.
    if (sc == SDL_SCANCODE_ESCAPE) input.key(Key::Escape, pressed);
    else if (sc == SDL_SCANCODE_BACKSPACE || sc == SDL_SCANCODE_AC_BACK) input.key(Key::Backspace, pressed);
    else if (k.keysym.sym == SDLK_r) input.key(Key::R, pressed);
}

// Reads every waiting event into the mapper; false when the window was closed.
bool pollEvents(SDL_Window* window, SDL_Renderer* renderer, SdlCanvas& canvas, InputMapper& input) {
    // A close request does not stop the reading; the queue is emptied first and the result
    // reported at the end.
    bool open = true;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events made from a touch are dropped, because the same touch also arrives
                // as finger events.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) input.mouseDown(e.button.x, e.button.y);
                else input.mouseUp(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.mouseMove(e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
                // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the
                // window coordinates of the mouse.
                input.fingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_FINGERMOTION:
                input.fingerMove(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_FINGERUP:
                input.fingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                keyEvent(e.key, input);
                break;
            // One trip to the background sends both events, so paused() can be called twice before
            // returned().
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                input.paused();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                input.returned();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // Textures made before a device reset can no longer be used and have to be created
                // again.
                canvas.forgetTextures();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input.paused();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        input.returned();
                        break;
                    // SDL sends this for every change of size, whether made by the user or by the
                    // program.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        updateView(window, renderer, canvas, input);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                }
                break;
        }
    }
    return open;
}

// Sleeps until the next frame is due. Sleeping whole milliseconds would leave the last
// fraction of one to a loop that spins on the counter.
void waitFor(const FramePacer& pacer) {
    // Counter ticks divided by ticks per second give seconds: 50,000 ticks at 10,000,000 a second
    // is a sleep of 0.005 s.
    const std::uint64_t ticks = pacer.ticksUntilNext(SDL_GetPerformanceCounter());
    std::this_thread::sleep_for(std::chrono::duration<double>(double(ticks) / double(SDL_GetPerformanceFrequency())));
}

int runLoop(SDL_Window* window, SDL_Renderer* renderer, SdlCanvas& canvas, Audio& audio, World& world,
            const std::function<void()>& checkBackgroundWork) {
    InputMapper input;
    updateView(window, renderer, canvas, input);
    canvas.preload();
    FramePacer pacer(SDL_GetPerformanceFrequency(), rt::kFramesPerSecond, kMaxCatchUp);
    pacer.start(SDL_GetPerformanceCounter());
    for (;;) {
        const int due = pacer.due(SDL_GetPerformanceCounter());
        if (due == 0) {
            waitFor(pacer);
            continue;
        }
        if (!pollEvents(window, renderer, canvas, input)) return 0;
        checkBackgroundWork();
        for (int i = 0; i < due; ++i) {
            // Frames caught up after a stall run undrawn; only the last one is shown.
            const bool shown = i == due - 1;
            world.runFrame(i == 0 ? input.take() : FrameInput{}, shown ? &canvas : nullptr);
            if (shown) SDL_RenderPresent(renderer);
            const bool ended = world.ended();
            world.endFrame();
            audio.endFrame();  // the world flushes it too; a second flush finds nothing
            if (ended) return 0;
        }
    }
}

}  // namespace

int runWindowed(const std::string& assetsDir, std::uint64_t seed, const ProgramFactory& make) {
    if (const std::string why = whyNoDisplay(getenv("DISPLAY"), getenv("WAYLAND_DISPLAY"), getenv("SDL_VIDEODRIVER"));
        !why.empty()) {
        std::cerr << "zeppik: " << why << '\n';
        return 1;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A software renderer shows its frames through the window's own framebuffer where the
    // platform has one, not through a second, OpenGL renderer that copies every frame again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererProbe probe;  // before SDL starts: it forks
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "zeppik: no display (" << SDL_GetError() << ")\n";
        SDL_Quit();
        return 1;
    }
    SdlSession session;
    // A display that is named but unreachable leaves SDL on a driver that draws unseen.
    if (const std::string why = whyUnseen(getenv("DISPLAY"), getenv("WAYLAND_DISPLAY"), getenv("SDL_VIDEODRIVER"),
                                          SDL_GetCurrentVideoDriver());
        !why.empty()) {
        std::cerr << "zeppik: " << why << '\n';
        return 1;
    }
    try {
        // Assets first: a missing file is reported before any window flashes up. What takes
        // long (masks, sounds) is made in the background while the splash plays, which needs
        // neither.
        checkAssetsDir(assetsDir);
        SpriteSet sprites = loadSprites(assetsDir, Masks::Later);
        std::vector<FontSpec> fonts = loadFontTable(assetsDir);
        const std::vector<SoundSpec> sounds = loadSoundTable(assetsDir);
        checkNamedAssets(make.named(), assetsDir, sprites, fonts, sounds);

        const std::optional<OfferedRenderer> offered = probe.take();
        WindowPtr window = openGameWindow();
        RendererPtr renderer = makeRenderer(window.get(), offered ? &*offered : nullptr);
        SdlAudio audio(sounds);
        SdlCanvas canvas(renderer.get(), sprites, std::move(fonts));
        std::unique_ptr<Program> program = make(Services{&audio, nullptr, &sprites, seed});
        if (!program) throw std::runtime_error("the game did not start");
        // Only now: rasterising beside the start-up work above would slow it down.
        makeMasksInBackground(sprites);
        return runLoop(window.get(), renderer.get(), canvas, audio, program->world(), [&] {
            sprites.checkMaskWork();
            audio.checkRendering();
        });
    } catch (const std::exception& e) {
        std::cerr << "zeppik: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace rt::sdl
