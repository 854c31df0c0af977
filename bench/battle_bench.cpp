// The cost of the battle: one frame of a crowded real-time fight, and a whole match.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/combat/laser.h"
#include "bench/scenes.h"

namespace {

using bench::battle;
using bench::meteorField;

// Keeps about `count` lasers of every kind crossing the field between the fleets.
void keepLasersFlying(rt::World& w, int count) {
    int flying = 0;
    for (int k = 0; k < 8; ++k) flying += w.count(zeppik::Laser::kindOf(zeppik::LaserKind(k)));
    rt::Random& r = w.cosmetic();
    for (; flying < count; ++flying) {
        auto& laser = w.create<zeppik::Laser>(r.real(300, 900), r.real(100, 600), zeppik::LaserKind(r.whole(0, 7)));
        laser.setMotion(r.real(0, 360), 15);
    }
}

void HeavyRealTimeFrame(benchmark::State& state) {
    const int lasers = int(state.range(0));
    auto game = battle(1, 2, 7);
    rt::World& w = game->world();
    zeppik::GameState& g = game->state();
    for (auto _ : state) {
        keepLasersFlying(w, lasers);
        // Keep every ship alive so the frame stays as crowded as it began.
        for (auto& side : g.ships)
            for (auto& s : side) s.RepulserTimer = 1000;
        w.runFrame({}, nullptr);
        w.endFrame();
    }
    state.SetLabel(std::to_string(w.instances().size()) + " instances");
}
BENCHMARK(HeavyRealTimeFrame)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

// 10,000 frames of a real-time match against the computer, from the card to whatever
// follows its outcome.
void HeadlessMatch10000Frames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = battle(int(state.range(0)), 2, 11);
        state.ResumeTiming();
        rt::World& w = game->world();
        for (int f = 0; f < 10000; ++f) {
            w.runFrame({}, nullptr);
            w.endFrame();
        }
        benchmark::DoNotOptimize(w.instances().size());
    }
}
BENCHMARK(HeadlessMatch10000Frames)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void meteorFrames(benchmark::State& state, int level, int warmUp) {
    auto game = meteorField(level, warmUp);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 500 == 0) {  // start again before the field thins out
            state.PauseTiming();
            game = meteorField(level, warmUp);
            state.ResumeTiming();
        }
        rt::World& world = game->world();
        world.runFrame({}, nullptr);
        world.endFrame();
    }
    state.SetLabel(std::to_string(game->world().instances().size()) + " instances");
}

// Level 18 as it starts: 66 small meteors and 60 background meteors.
void Level18Frame(benchmark::State& state) { meteorFrames(state, 18, 0); }
BENCHMARK(Level18Frame)->Unit(benchmark::kMicrosecond);

// Level 20 after 20,000 frames of its background stream.
void Level20After20000FramesFrame(benchmark::State& state) { meteorFrames(state, 20, 20000); }
BENCHMARK(Level20After20000FramesFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
