/*
 * Supplies the draws behind a meteor's motion and size. A large meteor's come from a constant
 * table indexed by level, where an empty entry means none is made; a small meteor's are put
 * together on each call from shared defaults plus the changes of two levels. No number is rolled
 * here: whoever creates the meteor does that.
 */
#include "battle/combat/meteor_tables.h"

#include <iterator>
#include <optional>

#include "base/game_state.h"

namespace zeppik {

namespace {

// Must stay above kRows, whose rows copy it while they are initialised, from top to bottom of the
// file.
const Draw kS6 = pick({-0.7, -0.6, -0.5, 0.5, 0.6, 0.7});
const Draw kS11 = pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5});
// A point exactly on the axis takes the second draw: in level 8 a meteor made at x = -10 gets
// xspeed 0.2, one at x = 0 gets -0.2.
constexpr Where kLeft = Where::LeftOfZero, kRight = Where::RightOfZero, kAbove = Where::AboveZero;

// By level, from 1: xspeed, yspeed, scale; none where no large meteor is ever made.
using Row = LargeMeteorRow;
const std::optional<Row> kNone;
// clang-format off
const std::optional<Row> kRows[] = {
    /* 1 */ kNone,
    /* 2 */ Row{{pick({-1, -1.1, -1.2, -1.3})}, {pick({-0.02, 0.02})}, {kS6}},
    /* 3 */ Row{{-0.01}, {pick({-0.01, 0.01})}, {kS6}},
    /* 4 */ Row{{pick({-0.01, 0.01})}, {pick({-0.1, -0.05})}, {kS6}},
    /* 5 */ Row{{0}, {0}, {pick({0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4})}},
    /* 6 */ Row{{pick({1, 1.1, 1.2, 1.3}), kLeft, pick({-1, -1.1, -1.2, -1.3})}, {pick({-0.01, 0.01})}, {kS6}, true},
    /* 7 */ Row{{pick({-0.25, -0.2})}, {pick({-0.02, 0.02})}, {kS6}},
    /* 8 */ Row{{0.2, kLeft, -0.2}, {0.2, kAbove, -0.2}, {kS6}},
    /* 9 */ Row{{0}, {0}, {kS11}},
    /* 10 */ Row{{pick({-0.3, -0.2, -0.1, 0.1, 0.2, 0.3})}, {pick({0.1, 0.2, 0.3, 0.4, 0.5})}, {kS11}},
    /* 11 */ Row{{0}, {0}, {3.5}},
    /* 12 */ Row{{pick({-0.1, 0.1})}, {pick({0.1, 0.2})}, {1.5}},
    /* 13 */ Row{{0}, {0}, {kS6}},
    /* 14 */ Row{{0, kRight, 0.1}, {0}, {kS6, kRight, 4}},
    /* 15 */ Row{{uniform(-0.1, 0.1)}, {uniform(0.1, 0.5)}, {3}},
    /* 16 */ Row{{uniform(-0.1, 0.1)}, {uniform(-0.1, 0.1)}, {pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3})}},
    /* 17 */ Row{{uniform(0.1, 0.2), kLeft, 0}, {uniform(-0.01, 0.01), kLeft, 0},
                 {pick({1.5, 1.6, 1.7}), kLeft, pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.2, 1.2, 1.3, 1.4})}},
    /* 18 */ kNone,  // small meteors only
    /* 19 */ Row{{0}, {0}, {uniform(0.3, 1.6)}},
    /* 20 */ Row{{uniform(-0.1, 0.1)}, {uniform(-0.1, 0.1)}, {uniform(0.4, 2)}},
    /* 21 */ kNone,
};
// clang-format on
static_assert(std::size(kRows) == kLevels, "the large meteors' table kRows needs one row for each of the kLevels levels");

const Draw kSpin = pick({-0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4});

}  // namespace

// Level 2 reads kRows[1]. An empty row and a level outside the table both give nullptr, so test
// the result; the pointer leads into the constant table and is not the caller's to free.
const LargeMeteorRow* largeMeteorRow(int level) {
    if (level < 1 || level > kLevels) return nullptr;
    const std::optional<Row>& row = kRows[std::size_t(level - 1)];
    return row ? &*row : nullptr;
}

const Draw& largeMeteorSpin() { return kSpin; }

SmallMeteorPicks smallMeteorPicks(int level) {
    SmallMeteorPicks p{pick({-0.1, 0.1}), pick({-0.1, 0.1}),
                       pick({-0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}),
                       pick({-0.4, -0.3, 0.3, -0.4}), pick({-1, 1})};
    if (level == 10) {
        p.redrawsSpeeds = true;
        p.xspeedAgain = pick({-0.3, -0.2, -0.1, 0.1, 0.2, 0.3});
        p.yspeedAgain = pick({0.1, 0.2, 0.3, 0.4, 0.5});
    } else if (level == 18) {
        // Both second draws keep their default of 0, so the first speeds are still rolled, then
        // replaced by 0.
        p.redrawsSpeeds = true;
    }
    return p;
}

}  // namespace zeppik
