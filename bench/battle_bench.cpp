// The cost of the battle: one frame of a crowded real-time fight, and a whole match.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/kinds.h"
#include "combat/laser.h"
#include "fleet/ship.h"
#include "base/game.h"
#include "flow/level_select.h"
#include "runtime/sdl/sprite_loader.h"

namespace {

const rt::SpriteSet& sprites() {
    static const rt::SpriteSet s = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR);
    return s;
}

// A game past its splash with a match of `level` started, run until the level is built.
std::unique_ptr<zeppik::Game> battle(int level, int gameType, std::uint64_t seed) {
    auto game = std::make_unique<zeppik::Game>(rt::Services{nullptr, nullptr, &sprites(), seed});
    rt::World& w = game->world();
    for (int f = 0; f < 350; ++f) {
        w.runFrame({}, nullptr);
        w.endFrame();
    }
    zeppik::GameState& g = game->state();
    g.GameType = gameType;
    g.Skirmish = 1;
    g.LevelSelect = 1;
    g.Level[std::size_t(level)] = 1;
    g.Player1Character = 8;
    g.Player2Character = 13;
    w.each(zeppik::objectKind("obj_TitleScreen"), [](rt::Instance& i) { i.destroy(); });
    w.create<zeppik::LevelSelect>(0, 0);
    for (int f = 0; f < 100; ++f) {
        w.runFrame({}, nullptr);
        w.endFrame();
    }
    return game;
}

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

// A turn-based two-player match in which nobody plays: only the meteors and streams move.
// The ships wait far below the field, so a stray meteor never ends it.
std::unique_ptr<zeppik::Game> meteorField(int level, int warmUpFrames) {
    auto game = battle(level, 1, 5);
    game->state().TwoPlayer = 1;
    rt::World& w = game->world();
    zeppik::eachShip(w, [](zeppik::Ship& s) { s.y += 5000; });
    for (int f = 0; f < warmUpFrames; ++f) {
        w.runFrame({}, nullptr);
        w.endFrame();
    }
    return game;
}

void runFrames(benchmark::State& state, int level, int warmUp) {
    auto game = meteorField(level, warmUp);
    rt::World& w = game->world();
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
    (void)w;
}

// Level 18 as it starts: 66 small meteors and 60 background meteors.
void Level18Frame(benchmark::State& state) { runFrames(state, 18, 0); }
BENCHMARK(Level18Frame)->Unit(benchmark::kMicrosecond);

// Level 20 after 20,000 frames of its background stream.
void Level20After20000FramesFrame(benchmark::State& state) { runFrames(state, 20, 20000); }
BENCHMARK(Level20After20000FramesFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
