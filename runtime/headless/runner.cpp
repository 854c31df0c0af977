#include "runtime/headless/runner.h"

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "runtime/headless/draw_recorder.h"
#include "runtime/headless/input_script.h"
#include "runtime/headless/options.h"
#include "runtime/headless/trace_writer.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/sdl/sprite_loader.h"

namespace rt::headless {

namespace {
// Adverts as a test asks for them; the world records each showing as an event.
class ScriptedAdverts final : public Adverts {
public:
    explicit ScriptedAdverts(bool available) : available_(available) {}
    bool available() override { return available_; }
    void show() override {}

private:
    bool available_;
};
}  // namespace

int run(const std::vector<std::string>& args, const std::string& assetsDir,
        const ProgramFactory& make) {
    Options opt;
    std::map<long, FrameInput> script;
    try {
        opt = parseOptions(args);
        if (!opt.input.empty()) script = loadInput(opt.input);
    } catch (const std::exception& e) {
        std::cerr << "zeppik: " << e.what() << '\n' << kUsage << '\n';
        return 2;
    }

    SpriteSet sprites;
    std::vector<sdl::FontSpec> fonts;
    try {
        sprites = sdl::loadSprites(assetsDir);
        fonts = sdl::loadFontTable(assetsDir);
        sdl::loadSoundTable(assetsDir);  // checked, not rendered: a run without sound
    } catch (const std::exception& e) {
        std::cerr << "zeppik: " << e.what() << '\n';
        return 1;
    }

    std::ofstream traceFile;
    std::ostream* trace = nullptr;
    if (opt.trace == "-") {
        trace = &std::cout;
    } else if (!opt.trace.empty()) {
        traceFile.open(opt.trace);
        if (!traceFile) {
            std::cerr << "zeppik: cannot write trace file " << opt.trace << '\n';
            return 2;
        }
        trace = &traceFile;
    }

    ScriptedAdverts adverts(opt.advertsAvailable);
    std::unique_ptr<Program> program = make(Services{nullptr, &adverts, &sprites, opt.seed});
    World& world = program->world();
    std::unique_ptr<sdl::OffscreenRenderer> offscreen;
    std::multimap<long, std::string> shots;
    for (const Screenshot& s : opt.screenshots) shots.emplace(s.frame, s.path);
    DrawRecorder recorder;

    for (long f = 1; f <= opt.frames; ++f) {
        const bool traced = trace && f >= opt.traceFrom && (opt.traceTo < 0 || f <= opt.traceTo);
        const bool shot = shots.count(f) > 0;
        Canvas* screen = nullptr;
        try {
            if (shot) {
                if (!offscreen) offscreen = std::make_unique<sdl::OffscreenRenderer>(sprites, fonts);
                screen = &offscreen->canvas();
            }
            Canvas* canvas = screen;
            if (traced && opt.traceDraws) {
                recorder.begin(screen);
                canvas = &recorder;
            }
            static const FrameInput none;
            auto in = script.find(f);
            world.runFrame(in != script.end() ? in->second : none, canvas);
            if (shot) {
                auto [from, to] = shots.equal_range(f);
                for (auto it = from; it != to; ++it) offscreen->save(it->second);
            }
        } catch (const std::exception& e) {
            std::cerr << "zeppik: frame " << f << ": " << e.what() << '\n';
            return 1;
        }
        if (traced) *trace << traceLine(*program, opt.traceDraws ? &recorder.json() : nullptr) << '\n';
        const bool ended = world.ended();
        world.endFrame();
        if (ended) break;
    }
    if (trace) trace->flush();
    return 0;
}

}  // namespace rt::headless
