#pragma once
#include <array>
#include <string>

#include "runtime/instance.h"

namespace zeppik {

enum class Side { Tri = 0, Cir = 1 };
inline constexpr int kShipsPerSide = 5;
inline constexpr int kLevels = 21;

// Calls f(side, slot) for the ten ships in their fixed order: Tri 1 to 5, then Cir 1 to 5.
template <class F>
void eachSlot(F&& f) {
    for (Side side : {Side::Tri, Side::Cir})
        for (int slot = 1; slot <= kShipsPerSide; ++slot) f(side, slot);
}

// What a global is for, so that the resets can clear whole groups of them.
enum class Group { Setting, Mode, Screen, Level, Pilot, Phase, Outcome, PowerUp, Immunity, Order, Reflection };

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

    // --- reading the state as the rules do ---
    bool outcome() const { return victory == 1 || defeat == 1; }
    int movement(Side side) const { return side == Side::Tri ? Player1Movement : Player2Movement; }
    int attack(Side side) const { return side == Side::Tri ? Player1Attack : Player2Attack; }
    int pilot(Side side) const { return side == Side::Tri ? Player1Character : Player2Character; }
    // The level whose flag is set, tested from Level1 up; 0 when none is.
    int level() const;

    // The one list of globals: f(name, group, value) for every global in the trace's
    // order, per-ship ones spelled out. The trace, the resets and the tests all walk it.
    template <class F>
    void each(F&& f) { eachOf(*this, f); }
    template <class F>
    void each(F&& f) const { eachOf(*this, f); }

    // Every global by its name, for the trace.
    void list(rt::FieldList& out) const;
    // Zeroes every global of the group.
    void clear(Group group);

private:
    template <class State, class F>
    static void eachOf(State& s, F& f);
};

template <class State, class F>
void GameState::eachOf(State& s, F& f) {
    using G = Group;
    f("GameType", G::Setting, s.GameType);
    f("Sound", G::Setting, s.Sound);
    f("Music", G::Setting, s.Music);
    f("ShipCount", G::Setting, s.ShipCount);
    f("Difficulty", G::Setting, s.Difficulty);
    f("Pickup", G::Setting, s.Pickup);
    f("OnePlayer", G::Mode, s.OnePlayer);
    f("TwoPlayer", G::Mode, s.TwoPlayer);
    f("Skirmish", G::Mode, s.Skirmish);
    f("Options", G::Screen, s.Options);
    f("CharacterSelect", G::Screen, s.CharacterSelect);
    f("LevelSelect", G::Screen, s.LevelSelect);
    f("Credits", G::Screen, s.Credits);
    f("GameOver", G::Screen, s.GameOver);
    for (int l = 1; l <= kLevels; ++l) f("Level" + std::to_string(l), G::Level, s.Level[std::size_t(l)]);
    f("Player1Character", G::Pilot, s.Player1Character);
    f("Player2Character", G::Pilot, s.Player2Character);
    f("Player1Movement", G::Phase, s.Player1Movement);
    f("Player1Attack", G::Phase, s.Player1Attack);
    f("Player2Movement", G::Phase, s.Player2Movement);
    f("Player2Attack", G::Phase, s.Player2Attack);
    f("victory", G::Outcome, s.victory);
    f("defeat", G::Outcome, s.defeat);
    eachSlot([&](Side side, int slot) {
        auto& ship = s.ship(side, slot);
        const std::string n = std::to_string(slot);
        const std::string upper = (side == Side::Tri ? "Tri" : "Cir") + n, lower = (side == Side::Tri ? "tri" : "cir") + n;
        f(upper + "DCannon", G::PowerUp, ship.DCannon);
        f(upper + "Boost", G::PowerUp, ship.Boost);
        f(upper + "Shrink", G::PowerUp, ship.Shrink);
        f(upper + "Grow", G::PowerUp, ship.Grow);
        f(upper + "RepulserTimer", G::Immunity, ship.RepulserTimer);
        f(lower + "select", G::Order, ship.select);
        f(lower + "moveto", G::Order, ship.moveto);
    });
    f("rvspeed", G::Reflection, s.rvspeed);
    f("rhspeed", G::Reflection, s.rhspeed);
    f("rxscale", G::Reflection, s.rxscale);
    f("ryscale", G::Reflection, s.ryscale);
}

}  // namespace zeppik
