#pragma once
#include <functional>
#include <typeinfo>

#include "base/game_state.h"
#include "base/sounds.h"
#include "runtime/program.h"
#include "runtime/world.h"

namespace zeppik {

// What the match flow asks of the front end, which it cannot reach: the game's assembly
// (game/make_game.cpp) answers each request at once, inside the handler that asks, so a
// title screen asked for is made right there, as if the asker had made it itself.
enum class Request { TitleScreen };

// The whole game: its global state and the world its objects live in. Its rooms and the
// answers to its requests are given by the game's assembly.
class Game final : public rt::Program {
public:
    explicit Game(const rt::Services& services);
    rt::World& world() override { return world_; }
    void globals(rt::FieldList& out) const override { state_.list(out); }
    GameState& state() { return state_; }

    using Answer = std::function<void(Request)>;
    void answerRequests(Answer answer) { answer_ = std::move(answer); }
    // Carries the request out; a game that nobody answers is a programming error (throws).
    void request(Request request);

    static inline const char* const kSplashRoom = "Splash";
    static inline const char* const kMainRoom = "Brennix";

private:
    GameState state_;
    rt::World world_;
    Answer answer_;
};

// The base of every object of the game: its handlers reach the shared state through it.
class GameObject : public rt::Instance {
public:
    using Instance::Instance;

    // The game that owns this object's world; a world some other program owns is a
    // programming error (std::logic_error). Game is final, so its exact type is the check.
    Game& game() const {
        rt::Program* owner = world().owner();
        if (!owner || typeid(*owner) != typeid(Game)) notTheGames();
        return *static_cast<Game*>(owner);
    }
    GameState& g() const { return game().state(); }
    // Effect sounds play only while the Sound option is on.
    void sound(Snd s) const {
        if (g().Sound == 1) play(s);
    }
    // The sound calls themselves, for the rules that gate them their own way.
    void play(Snd s) const { world().play(soundName(s)); }
    void loop(Snd s) const { world().loop(soundName(s)); }
    void stop(Snd s) const { world().stop(soundName(s)); }
    // Stops a music loop and starts it again from its beginning.
    void restartLoop(Snd s) const {
        stop(s);
        loop(s);
    }

private:
    [[noreturn]] void notTheGames() const;
};

}  // namespace zeppik
