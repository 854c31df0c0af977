/*
 * Plays the game frame by frame without a window and turns exceptions into a line on stderr and an
 * exit status. The run() that takes arguments parses them and loads the assets, then calls the
 * run() that takes Options, which prepares paths, input and trace, builds the program and hands
 * them to runFrames. Each frame goes through one World: input in, drawing to a canvas if one is
 * wanted, then screenshots, trace line and endFrame(). The helpers report trouble by throwing, and
 * the run() functions choose the status.
 */
#include "runtime/headless/runner.h"

#include <iostream>
#include <map>
#include <memory>

#include "runtime/excerpt.h"
#include "runtime/headless/draw_recorder.h"
#include "runtime/headless/input_script.h"
#include "runtime/headless/trace_output.h"
#include "runtime/headless/trace_writer.h"
#include "runtime/sdl/assets_dir.h"
#include "runtime/sdl/named_assets.h"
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

// Says what failed, in one line, and gives the exit status.
int failed(const std::exception& e, int status) {
    std::cerr << "zeppik: " << e.what() << '\n';
    return status;
}

// Runs the frames; returns the last one run (the game may end before opt.frames).
long runFrames(const Options& opt, const std::map<long, FrameInput>& script, const Assets& assets,
               Program& program, TraceOutput& trace) {
    World& world = program.world();
    std::unique_ptr<sdl::OffscreenRenderer> offscreen;
    // A multimap, because one frame may be saved under several names.
    std::multimap<long, std::string> shots;
    for (const Screenshot& s : opt.screenshots) shots.emplace(s.frame, s.path);
    DrawRecorder recorder;
    for (long f = 1;; ++f) {
        const bool traced = trace.active() && f >= opt.traceFrom && (opt.traceTo < 0 || f <= opt.traceTo);
        const bool shot = shots.count(f) > 0;
        Canvas* screen = nullptr;
        // Errors from this block get the frame number put in front; those from saving an image or
        // writing the trace pass on as they are.
        try {
            if (shot) {
                // Made at the first screenshot frame and kept for later ones, so a run without
                // screenshots creates no renderer.
                if (!offscreen) offscreen = std::make_unique<sdl::OffscreenRenderer>(assets.sprites, assets.fonts);
                screen = &offscreen->canvas();
            }
            // Stays null on a frame that is neither saved nor traced with draws.
            Canvas* canvas = screen;
            if (traced && opt.traceDraws) {
                recorder.begin(screen);
                canvas = &recorder;
            }
            static const FrameInput none;
            auto in = script.find(f);
            world.runFrame(in != script.end() ? in->second : none, canvas);
        } catch (const std::exception& e) {
            throw std::runtime_error("frame " + std::to_string(f) + ": " + e.what());
        }
        if (shot) {
            auto [from, to] = shots.equal_range(f);
            for (auto it = from; it != to; ++it) offscreen->save(it->second);
        }
        if (traced) trace.write(traceLine(program, opt.traceDraws ? &recorder.json() : nullptr));
        const bool ended = world.ended();
        world.endFrame();
        if (ended || f == opt.frames) return f;
    }
}

// What was asked for and never came because the game ended first.
void checkNothingMissed(const Options& opt, long last) {
    const std::string ended = "the game ended on frame " + std::to_string(last) + ", before ";
    // With --frames 100 and a game that ends on frame 40, a screenshot of frame 60 is an error
    // here, though parseOptions let it through.
    for (const Screenshot& s : opt.screenshots)
        if (s.frame > last)
            throw std::runtime_error(ended + "the screenshot of frame " + std::to_string(s.frame) + " (" +
                                     escaped(s.path) + ")");
    if (!opt.trace.empty() && opt.traceFrom > last)
        throw std::runtime_error(ended + "--trace-from " + std::to_string(opt.traceFrom) + ": the trace is empty");
}
}  // namespace

Assets loadAssets(const std::string& assetsDir, const AssetNames& named) {
    sdl::checkAssetsDir(assetsDir);
    Assets a;
    a.sprites = sdl::loadSprites(assetsDir);
    a.fonts = sdl::loadFontTable(assetsDir);
    const std::vector<sdl::SoundSpec> sounds = sdl::loadSoundTable(assetsDir);  // checked, not rendered
    sdl::checkNamedAssets(named, assetsDir, a.sprites, a.fonts, sounds);
    return a;
}

int run(const Options& opt, const Assets& assets, const ProgramFactory& make) {
    std::map<long, FrameInput> script;
    std::unique_ptr<TraceOutput> trace;
    try {
        checkPaths(opt);  // before the trace file is opened, which empties it
        if (!opt.input.empty()) script = loadInput(opt.input);
        // Opened after the script has parsed, so a bad script leaves an existing trace file as it
        // was.
        trace = std::make_unique<TraceOutput>(opt.trace);
    } catch (const std::exception& e) {
        return failed(e, 2);
    }
    try {
        ScriptedAdverts adverts(opt.advertsAvailable);
        // The program is given the addresses of adverts and of the sprites; adverts is declared
        // first and so outlives it.
        std::unique_ptr<Program> program = make(Services{nullptr, &adverts, &assets.sprites, opt.seed});
        const long last = runFrames(opt, script, assets, *program, *trace);
        // Comes before checkNothingMissed(), so that the trace is flushed even when a missed
        // request makes the run fail.
        trace->finish();
        checkNothingMissed(opt, last);
    } catch (const std::exception& e) {
        return failed(e, 1);
    }
    return 0;
}

int run(const std::vector<std::string>& args, const std::string& assetsDir,
        const ProgramFactory& make) {
    Options opt;
    try {
        opt = parseOptions(args);
    } catch (const std::exception& e) {
        return failed(e, 2);
    }
    // Help is answered before the assets load, so it works without them.
    if (opt.help) return printUsage();
    Assets assets;
    try {
        assets = loadAssets(assetsDir, make.named());
    } catch (const std::exception& e) {
        return failed(e, 1);
    }
    return run(opt, assets, make);
}

}  // namespace rt::headless
