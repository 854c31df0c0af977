#pragma once
#include <array>

#include "base/game_state.h"

namespace zeppik {

struct Point {
    double x, y;
};

// Where the fleets stand: ship N takes the N-th post of its side.
enum class Formation { OuterColumns, EdgeRows, InsetRows, NearRows, InnerColumns, Mothership };

struct LevelRow {
    Formation formation;
    Point planet;
};

// The row of level 1 to 21.
const LevelRow& levelRow(int level);

// The post of a ship in a formation.
Point post(Formation f, Side side, int slot);

}  // namespace zeppik
