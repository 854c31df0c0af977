#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "flow/scatter.h"

namespace zeppik {

struct Point {
    double x, y;
};

// Where the fleets stand: ship N takes the N-th post of its side.
enum class Formation { OuterColumns, EdgeRows, InsetRows, NearRows, InnerColumns, Mothership };

// The pieces a level creates after its backdrop, planet and dispatcher, in its own order,
// which is the order of their steps and contacts in every frame: the ten ships, the
// background meteors, the set-up meteors and the stream timers.
enum class Piece { Fleets, Background, Meteors, Timers };

// Everything one level's build needs.
struct LevelRow {
    Formation formation;
    Point planet;
    std::vector<Piece> pieces;
    Scatters background;  // the background meteors
    Scatters meteors;     // the set-up meteors
    bool stream0 = false, stream11 = false;  // the stream timers the build arms
};

// The row of level 1 to 21.
const LevelRow& levelRow(int level);

// A level's row of a table by level (one row a level, from level 1); a number that is no
// level throws std::out_of_range.
template <class Row, std::size_t N>
const Row& ofLevel(const Row (&rows)[N], int level) {
    if (level < 1 || level > int(N)) throw std::out_of_range("no level " + std::to_string(level));
    return rows[std::size_t(level - 1)];
}

// Whether the level on now is fought against a mothership (the campaign's last), which is
// won by its killing hit and ends in the closing sequence; false between levels.
bool mothershipLevel(const GameState& g);

// The post of a ship in a formation.
Point post(Formation f, Side side, int slot);

}  // namespace zeppik
