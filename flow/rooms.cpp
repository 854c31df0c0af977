// The game's two rooms: the splash, then Brennix, where obj_Init hands over to the title
// screen and every match is played.
#include "base/game.h"

#include "flow/init.h"
#include "frontend/logo.h"

namespace zeppik {

namespace {
constexpr rt::Color kSpace = rt::rgb(0x05070F);
}

Game::Game(const rt::Services& services) : world_(services) {
    world_.setOwner(this);
    world_.addRoom({kSplashRoom, kSpace, [](rt::World& w) { w.create<Logo>(640, 360); }});
    world_.addRoom({kMainRoom, kSpace, [](rt::World& w) { w.create<Init>(0, 0); }});
    world_.start(kSplashRoom);
}

}  // namespace zeppik
