/*
 * Makes the game its world's owner and turns wiring mistakes into std::logic_error.
 */
#include "base/game.h"

#include <stdexcept>

namespace zeppik {

// GameObject::game() finds the state through this pointer, so the Game must not move.
Game::Game(const rt::Services& services) : world_(services) { world_.setOwner(this); }

void GameObject::notTheGames() const {
    throw std::logic_error("an object of " + kindName() + " lives in a world that is not the game's");
}

void Game::request(Request request) {
    if (!answer_) throw std::logic_error("the game has no answer to its requests");
    answer_(request);
}

}  // namespace zeppik
