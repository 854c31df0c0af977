// Start-up: every sound synthesized, every sprite rasterised with its mask.
#include <benchmark/benchmark.h>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/sdl/sprite_loader.h"
#include "runtime/synth/synth.h"

namespace {

// As the game does it at start-up: several sounds at once.
void SynthesizeAllSounds(benchmark::State& state) {
    const auto table = rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(rt::sdl::renderSounds(table).size());
}
BENCHMARK(SynthesizeAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same sounds one after another (each score still works out its instruments side by side).
void SynthesizeAllSoundsOneByOne(benchmark::State& state) {
    const auto table = rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR);
    for (auto _ : state) {
        std::size_t samples = 0;
        for (const auto& s : table)
            samples += (s.music ? synth::renderMusic(s.text, s.name) : synth::renderEffect(s.text, s.name)).size();
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(SynthesizeAllSoundsOneByOne)->Unit(benchmark::kMillisecond);

void LoadSpritesAndMasks(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR).all().size());
}
BENCHMARK(LoadSpritesAndMasks)->Unit(benchmark::kMillisecond);

}  // namespace
