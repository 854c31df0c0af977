#pragma once
// Drives the real game headless, frame by frame, with scripted touches and keys.
#include <memory>
#include <string>
#include <vector>

#include "base/kinds.h"
#include "base/game.h"
#include "runtime/sdl/sprite_loader.h"

namespace testing_support {

// The game's sprites, loaded once for all tests.
inline const rt::SpriteSet& gameSprites() {
    static const rt::SpriteSet sprites = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR);
    return sprites;
}

// A frame's sound calls in order, as "play snd_Lazer", "loop snd_Music", "stop snd_Music".
inline std::vector<std::string> soundCalls(const rt::FrameLog& log) {
    std::vector<std::string> out;
    for (const rt::SoundCall& c : log.sounds)
        out.push_back(std::string(c.op == rt::SoundCall::Op::Play   ? "play "
                                  : c.op == rt::SoundCall::Op::Loop ? "loop "
                                                                    : "stop ") +
                      c.sound);
    return out;
}

class GameHarness {
public:
    explicit GameHarness(std::uint64_t seed = 1, rt::Adverts* adverts = nullptr)
        : game_(std::make_unique<zeppik::Game>(rt::Services{nullptr, adverts, &gameSprites(), seed})) {}

    zeppik::Game& game() { return *game_; }
    rt::World& world() { return game_->world(); }
    zeppik::GameState& g() { return game_->state(); }
    long frame() const { return game_->world().frameNumber(); }

    // Runs n frames; the pending input goes into the first of them.
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world().runFrame(pending_, nullptr);
            pending_.clear();
            lastLog_ = world().log();
            world().endFrame();
        }
    }
    // Runs until the given frame number has run.
    void runTo(long frameNumber) { run(int(frameNumber - frame())); }
    // Runs the splash out untouched: the next frame is the main room's first.
    void skipSplash() { runTo(350); }

    void hold(int slot, double x, double y) { pending_.push_back({rt::InputEvent::Type::Down, slot, x, y}); }
    void drag(int slot, double x, double y) { pending_.push_back({rt::InputEvent::Type::Move, slot, x, y}); }
    void release(int slot) { pending_.push_back({rt::InputEvent::Type::Up, slot}); }
    void tap(int slot, double x, double y) {
        hold(slot, x, y);
        release(slot);
    }
    void press(rt::Key k) { pending_.push_back({rt::InputEvent::Type::KeyPress, 0, 0, 0, k}); }
    void unpress(rt::Key k) { pending_.push_back({rt::InputEvent::Type::KeyRelease, 0, 0, 0, k}); }
    void resume() { pending_.push_back({rt::InputEvent::Type::Resume}); }

    rt::Instance* first(const std::string& kind) { return world().first(zeppik::objectKind(kind)); }
    template <class T>
    T* first(const std::string& kind) { return world().first<T>(zeppik::objectKind(kind)); }
    int count(const std::string& kind) { return world().count(zeppik::objectKind(kind)); }
    // What the last frame run asked for.
    const rt::FrameLog& log() const { return lastLog_; }

private:
    std::unique_ptr<zeppik::Game> game_;
    rt::FrameInput pending_;
    rt::FrameLog lastLog_;
};

}  // namespace testing_support
