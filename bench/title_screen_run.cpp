// The title screen in a window for FRAMES frames (the splash skipped), then the end: the
// process that the software-OpenGL benchmark times, and one to time by hand, such as
//   xvfb-run -a /usr/bin/time -v build/release/bench/zeppik_title_screen 600
//   SDL_RENDER_DRIVER=opengl xvfb-run -a /usr/bin/time -v build/release/bench/zeppik_title_screen 600
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "flow/init.h"
#include "game/make_game.h"
#include "runtime/instance.h"
#include "runtime/sdl/app.h"

namespace {

// Leaves the splash on its first step.
class SkipSplash final : public rt::Instance {
public:
    SkipSplash() : Instance(rt::kindNamed("bench_SkipSplash")) {}
    void onStep() override { world().gotoRoom(zeppik::Game::kMainRoom); }
};

// Ends the game once the title screen has run its frames.
class EndAfter final : public rt::Instance {
public:
    explicit EndAfter(long frames) : Instance(rt::kindNamed("bench_EndAfter")), frames_(frames) {}
    void onCreate() override { last_ = world().frameNumber() + frames_; }
    void onStep() override {
        if (world().frameNumber() >= last_) world().endGame();
    }

private:
    long frames_, last_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const long frames = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0' || frames < 1) {
        std::cerr << "usage: zeppik_title_screen FRAMES (1 or more)\n";
        return 2;
    }
    return rt::sdl::runWindowed(ZEPPIK_ASSETS_DIR, 1, [frames](const rt::Services& services) {
        auto game = zeppik::makeGame(services);
        rt::World& w = game->world();
        w.addRoom({zeppik::Game::kMainRoom, rt::rgb(0x05070F), [frames](rt::World& room) {
                       room.create<zeppik::Init>(0, 0);
                       room.create<EndAfter>(0, 0, frames);
                   }});
        w.create<SkipSplash>(0, 0);
        return game;
    });
}
