/*
 * Connects the game's parts through callbacks: rooms create their first object when run, and a
 * request from the match flow becomes a new title screen.
 */
#include "game/make_game.h"

#include "base/assets_named.h"
#include "flow/init.h"
#include "frontend/logo.h"
#include "frontend/title_screen.h"

namespace zeppik {

namespace {
constexpr rt::Color kSpace = rt::rgb(0x05070F);
}

std::unique_ptr<Game> makeGame(const rt::Services& services) {
    auto game = std::make_unique<Game>(services);
    rt::World& world = game->world();
    // The handler holds the world by reference, so it must not outlive the Game that owns it.
    game->answerRequests([&world](Request request) {
        switch (request) {
            case Request::TitleScreen:
                world.create<TitleScreen>(0, 0);  // it places itself at (0, 0)
                break;
        }
    });
    world.addRoom({Game::kSplashRoom, kSpace, [](rt::World& w) { w.create<Logo>(640, 360); }});
    world.addRoom({Game::kMainRoom, kSpace, [](rt::World& w) { w.create<Init>(0, 0); }});
    world.start(Game::kSplashRoom);
    return game;
}

rt::ProgramFactory gameFactory() {
    // The stated return type converts the Game pointer to a Program pointer.
    return rt::ProgramFactory([](const rt::Services& services) -> std::unique_ptr<rt::Program> { return makeGame(services); },
                              assetsNamed());
}

}  // namespace zeppik
