#pragma once
#include <array>

#include "runtime/instance.h"

namespace zeppik {

enum class Side { Tri = 0, Cir = 1 };
inline constexpr int kShipsPerSide = 5;
inline constexpr int kLevels = 21;

// The power-up and order state each ship keeps in globals (Tri1DCannon, tri1select, ...).
struct ShipGlobals {
    int DCannon = 0;
    int Boost = 0;
    int Shrink = 0;
    int Grow = 0;
    int RepulserTimer = 0;  // frames of laser immunity left
    int select = 0;         // this ship's movement range is open
    int moveto = 0;         // a move order of this ship is under way
};

// Everything that outlives a single object, under the names the game's rules use.
// At start-up all but the six settings hold 0; obj_Init gives the settings their defaults.
struct GameState {
    // Settings (the options screen cycles them; nothing stores them).
    int GameType = 0;    // 1 "Turn Based", 2 "Real Time"
    int Sound = 0;       // 1 on, 2 off
    int Music = 0;       // 1 on, 2 off
    int ShipCount = 0;   // 1 to 5
    int Difficulty = 0;  // 1 "Easy", 2 "Normal", 3 "Hard"
    int Pickup = 0;      // 1 on, 0 off

    // Modes: at most one is 1.
    int OnePlayer = 0, TwoPlayer = 0, Skirmish = 0;
    // Front-end screens (one-hot); Credits also runs the closing sequence of level 21.
    int Options = 0, CharacterSelect = 0, LevelSelect = 0, Credits = 0;
    int GameOver = 0;

    std::array<int, kLevels + 1> Level{};  // Level[1] .. Level[21]; index 0 unused

    int Player1Character = 0, Player2Character = 0;  // pilot numbers 8 to 19

    // Phase flags: both sides always share the phase.
    int Player1Movement = 0, Player1Attack = 0, Player2Movement = 0, Player2Attack = 0;

    int victory = 0, defeat = 0;

    std::array<std::array<ShipGlobals, kShipsPerSide>, 2> ships{};
    ShipGlobals& ship(Side side, int slot) { return ships[std::size_t(side)][std::size_t(slot - 1)]; }
    const ShipGlobals& ship(Side side, int slot) const { return ships[std::size_t(side)][std::size_t(slot - 1)]; }

    // The reflection hand-over from a turned-back laser to the laser that replaces it.
    double rvspeed = 0, rhspeed = 0, rxscale = 0, ryscale = 0;

    // Every global by its name, per-ship ones spelled out, for the trace.
    void list(rt::FieldList& out) const;
};

}  // namespace zeppik
