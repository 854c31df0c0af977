/*
 * Registers the splash and main rooms, each with the object that opens it, then starts the splash
 * room. The owner is set before that.
 */
#include "flow/game.h"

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
