#pragma once
// Drives the real game headless, frame by frame, with scripted touches and keys.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/kinds.h"
#include "game/make_game.h"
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

// A lookup that had to find an object found none. GoogleTest reports the exception as the
// failure of the running test, with the kind in its message, where a null pointer would crash.
struct Missing : std::runtime_error {
    explicit Missing(const std::string& kind) : std::runtime_error("no " + kind + " in the world") {}
};

template <class T>
T* mustFind(T* found, rt::KindId kind) {
    if (!found) throw Missing(rt::kindName(kind));
    return found;
}

class GameHarness {
public:
    explicit GameHarness(std::uint64_t seed = 1, rt::Adverts* adverts = nullptr)
        : game_(zeppik::makeGame(rt::Services{nullptr, adverts, &gameSprites(), seed})) {}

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

    // The first instance of a kind that must be there: none fails the test, naming the kind.
    template <class T = rt::Instance>
    T* first(rt::KindId kind) { return mustFind(find<T>(kind), kind); }
    template <class T = rt::Instance>
    T* first(const std::string& kind) { return first<T>(zeppik::objectKind(kind)); }
    // The first instance of a kind that may be absent: nullptr then.
    template <class T = rt::Instance>
    T* find(rt::KindId kind) { return world().first<T>(kind); }
    template <class T = rt::Instance>
    T* find(const std::string& kind) { return find<T>(zeppik::objectKind(kind)); }
    bool exists(const std::string& kind) { return find(kind) != nullptr; }
    int count(const std::string& kind) { return world().count(zeppik::objectKind(kind)); }
    // What the last frame run asked for.
    const rt::FrameLog& log() const { return lastLog_; }

private:
    std::unique_ptr<zeppik::Game> game_;
    rt::FrameInput pending_;
    rt::FrameLog lastLog_;
};

}  // namespace testing_support
