#pragma once
#include "base/draw.h"

namespace zeppik {

// Where a large meteor's creation point chooses between two rules.
enum class Where { Always, LeftOfZero /* x < 0 */, RightOfZero /* x > 0 */, AboveZero /* y < 0 */ };

// A value drawn by the first draw when the creation point lies where the rule says,
// otherwise by the second; only the draw taken is made.
struct Rule {
    Draw here;
    Where where = Where::Always;
    Draw elsewhere = 0;
};

// How a large meteor of one level moves and how big it is.
struct LargeMeteorRow {
    Rule xspeed, yspeed, scale;
    bool toAnEdge = false;  // first moved to x -50 or x 1290, keeping its y
};

// The row of a level; nullptr where no large meteor is ever made (levels 1, 18, 21) and
// outside the levels.
const LargeMeteorRow* largeMeteorRow(int level);
// Every large meteor's spin, degrees a frame.
const Draw& largeMeteorSpin();

// What a small meteor picks at its creation, in this order (its look first); then two
// levels draw its speeds again: level 10 drifts its own way, level 18's stand still.
struct SmallMeteorPicks {
    Draw xspeed, yspeed, rotate, scale, depth;
    bool redrawsSpeeds = false;
    Draw xspeedAgain = 0, yspeedAgain = 0;
};
SmallMeteorPicks smallMeteorPicks(int level);

}  // namespace zeppik
