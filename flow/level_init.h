#pragma once

namespace zeppik {

class Game;

// The match reset: makes the two pilots differ, clears every ship's power-up state,
// removes the ships and everything that belongs to a level, and puts both sides into the
// movement phase. Lasers, aim markers, pings, fragments and the catalogue end by themselves.
void LevelInit(Game& game);

}  // namespace zeppik
