// Start-up to the first drawn frame in a window, against a bare SDL window that opens the
// same fonts: what the game's own start-up (assets, sounds, first frame) adds to what any
// SDL program with these fonts pays. Runs offscreen (SDL's dummy drivers, so the software
// renderer); the counters are the median times, and "ratio" is the game's over the bare window's.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/median.h"
#include "game/make_game.h"
#include "runtime/instance.h"
#include "runtime/sdl/app.h"
#include "runtime/sdl/font_table.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Notes the moment the first frame is drawn: it stands in front of everything, so it is drawn
// last, right before the frame is shown.
class FirstDraw final : public rt::Instance {
public:
    static inline Clock::time_point at;
    FirstDraw() : Instance(rt::kindNamed("bench_FirstDraw")) {}
    void onCreate() override { depth = -1000000; }
    void onDraw(rt::Canvas&) override {
        if (!drawn_) at = Clock::now();
        drawn_ = true;
    }

private:
    bool drawn_ = false;
};

// The real windowed start-up up to its first drawn frame; the game then ends after that frame.
double gameToFirstFrame() {
    const auto start = Clock::now();
    const int status = rt::sdl::runWindowed(ZEPPIK_ASSETS_DIR, 1, [](const rt::Services& services) {
        auto game = zeppik::makeGame(services);
        game->world().create<FirstDraw>(0, 0);
        game->world().endGame();  // the loop draws and shows one frame, then stops
        return game;
    });
    if (status != 0) throw std::runtime_error("the game did not start");
    return std::chrono::duration<double, std::milli>(FirstDraw::at - start).count();
}

// SDL, the font table found with fontconfig, every font opened at its size, a window with a
// software renderer, one cleared frame shown: up to that frame.
double bareWindowWithFonts() {
    const auto start = Clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    std::vector<TTF_Font*> fonts;
    for (const rt::sdl::FontSpec& f : rt::sdl::loadFontTable(ZEPPIK_ASSETS_DIR))
        fonts.push_back(TTF_OpenFont(f.path.c_str(), f.size));
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 5, 7, 15, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double upToFrame = millisSince(start);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    for (TTF_Font* f : fonts)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_Quit();
    return upToFrame;
}

void StartupToFirstFrame(benchmark::State& state) {
    useDummyDrivers();
    std::vector<double> game, bare;
    for (auto _ : state) {
        bare.push_back(bareWindowWithFonts());
        game.push_back(gameToFirstFrame());
    }
    const double g = median(game), b = median(bare);
    state.counters["game_ms"] = g;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = b > 0 ? g / b : 0;
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
