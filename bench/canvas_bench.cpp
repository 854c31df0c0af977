// What our canvas adds to drawing a frame: a recorded frame of the game drawn through the
// SDL canvas, against a bare loop drawing the same with SDL alone (SDL_RenderCopyExF of the same
// textures, taken from the canvas's own caches, at the same places, sizes, angles and
// opacities; the same text textures). Both draw the same pixels with the software renderer into
// a 1280x720 image at scale 1; the "ratio" counter is the canvas's time over the bare loop's.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "bench/offscreen_canvas.h"
#include "bench/scenes.h"
#include "runtime/sdl/render_call.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::sdl::RenderCall;

using bench::nextFrame;
using bench::Offscreen;

double microsTaken(const std::function<void()>& draw) {
    const auto start = Clock::now();
    draw();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void canvasAgainstBareLoop(benchmark::State& state, std::unique_ptr<zeppik::Game> game) {
    const bench::RecordedFrame frame = nextFrame(*game);
    Offscreen screen;
    SDL_Renderer* r = screen.renderer.get();
    frame.replay(*screen.canvas);  // every texture, line of text and stretched copy made before timing
    frame.replay(*screen.canvas);
    std::vector<RenderCall> calls;
    screen.canvas->logCalls(&calls);
    frame.replay(*screen.canvas);
    screen.canvas->logCalls(nullptr);
    const std::vector<unsigned char> byCanvas = screen.pixels();

    auto drawByCanvas = [&] {
        frame.replay(*screen.canvas);
        SDL_RenderFlush(r);
    };
    auto drawBare = [&] {
        for (const RenderCall& c : calls) rt::sdl::perform(r, c);
        SDL_RenderFlush(r);
    };
    drawBare();
    if (screen.pixels() != byCanvas) state.SkipWithError("the bare loop does not draw what the canvas draws");

    double canvas = 0, bare = 0;
    for (auto _ : state) {
        canvas += microsTaken(drawByCanvas);
        bare += microsTaken(drawBare);
    }
    const double n = double(state.iterations());
    state.counters["canvas_us"] = canvas / n;
    state.counters["bare_us"] = bare / n;
    state.counters["ratio"] = bare > 0 ? canvas / bare : 0;
    state.SetLabel(std::to_string(game->world().instances().size()) + " instances, " +
                   std::to_string(calls.size()) + " renderer calls");
}

// Level 18 as it starts: 66 small meteors, 60 background meteors, the ten ships and the dial.
void CanvasLevel18Start(benchmark::State& state) { canvasAgainstBareLoop(state, bench::battle(18, 1, 5)); }
BENCHMARK(CanvasLevel18Start)->Unit(benchmark::kMillisecond);

// Level 20 after 20,000 frames of its streams.
void CanvasLevel20After20000Frames(benchmark::State& state) {
    canvasAgainstBareLoop(state, bench::meteorField(20, 20000));
}
BENCHMARK(CanvasLevel20After20000Frames)->Unit(benchmark::kMillisecond);

// The title screen with its intro over and the main menu shown.
void CanvasTitleAtRest(benchmark::State& state) { canvasAgainstBareLoop(state, bench::titleAtRest()); }
BENCHMARK(CanvasTitleAtRest)->Unit(benchmark::kMillisecond);

}  // namespace
