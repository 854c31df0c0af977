#pragma once
#include "runtime/random.h"

namespace zeppik {

struct Target {
    double x, y;
};

// AIMovementCir1 .. AIMovementCir5: where the computer sends Cir ship `slot` next, drawn
// around the ship's position (sx, sy) with limits set by the level. One rule for the five
// ships; they differ only in the bounds of the default x range.
Target AIMovementCir(int slot, double sx, double sy, int level, rt::Random& random);

}  // namespace zeppik
