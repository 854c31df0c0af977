/*
 * Brings games to a chosen moment by running frames with no touches and no canvas. battle goes
 * from the title to a match by setting the game state itself, and meteorField builds on battle.
 */
#include "bench/scenes.h"

#include "battle/fleet/ship.h"
#include "flow/level_select.h"
#include "frontend/title_screen.h"
#include "game/make_game.h"
#include "runtime/sdl/sprite_loader.h"

namespace bench {

const rt::SpriteSet& sprites() {
    // Loaded on the first call and kept until the program ends, as every game made here points to
    // it.
    static const rt::SpriteSet s = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR);
    return s;
}

void runFrames(rt::World& w, int frames) {
    for (int f = 0; f < frames; ++f) {
        w.runFrame({}, nullptr);
        w.endFrame();
    }
}

std::unique_ptr<zeppik::Game> battle(int level, int gameType, std::uint64_t seed) {
    auto game = zeppik::makeGame(rt::Services{nullptr, nullptr, &sprites(), seed});
    rt::World& w = game->world();
    runFrames(w, 350);
    zeppik::GameState& g = game->state();
    g.GameType = gameType;
    g.Skirmish = 1;
    g.LevelSelect = 1;
    g.Level[std::size_t(level)] = 1;
    g.Player1Character = 8;
    g.Player2Character = 13;
    w.each(zeppik::objectKind("obj_TitleScreen"), [](rt::Instance& i) { i.destroy(); });
    w.create<zeppik::LevelSelect>(0, 0);
    runFrames(w, 100);
    return game;
}

std::unique_ptr<zeppik::Game> meteorField(int level, int warmUpFrames) {
    auto game = battle(level, 1, 5);
    // With TwoPlayer at 1, Ship::computerFlown is false, so the computer takes no turns for the
    // Cir ships.
    game->state().TwoPlayer = 1;
    rt::World& w = game->world();
    zeppik::eachShip(w, [](zeppik::Ship& s) { s.y += 5000; });
    runFrames(w, warmUpFrames);
    return game;
}

// The planet's rise of 650 at 0.6 a frame takes 1084 frames, so the 1100 given to it suffice.
std::unique_ptr<zeppik::Game> titleAtRest() {
    auto game = zeppik::makeGame(rt::Services{nullptr, nullptr, &sprites(), 3});
    rt::World& w = game->world();
    // The splash, then the planet's rise (0.6 a frame from 1800 to 1150) and the menu's fade.
    runFrames(w, 350 + 1100 + 100);
    return game;
}

}  // namespace bench
