#include "battle/combat/meteor_tables.h"

#include <array>

namespace zeppik {

namespace {

const Draw kS6 = pick({-0.7, -0.6, -0.5, 0.5, 0.6, 0.7});
const Draw kS11 = pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5});
constexpr Where kLeft = Where::LeftOfZero, kRight = Where::RightOfZero, kAbove = Where::AboveZero;

// Levels 2 to 20: xspeed, yspeed, scale.
// clang-format off
const std::array<LargeMeteorRow, 19> kRows{{
    /* 2 */ {{pick({-1, -1.1, -1.2, -1.3})}, {pick({-0.02, 0.02})}, {kS6}},
    /* 3 */ {{-0.01}, {pick({-0.01, 0.01})}, {kS6}},
    /* 4 */ {{pick({-0.01, 0.01})}, {pick({-0.1, -0.05})}, {kS6}},
    /* 5 */ {{0}, {0}, {pick({0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4})}},
    /* 6 */ {{pick({1, 1.1, 1.2, 1.3}), kLeft, pick({-1, -1.1, -1.2, -1.3})}, {pick({-0.01, 0.01})}, {kS6}, true},
    /* 7 */ {{pick({-0.25, -0.2})}, {pick({-0.02, 0.02})}, {kS6}},
    /* 8 */ {{0.2, kLeft, -0.2}, {0.2, kAbove, -0.2}, {kS6}},
    /* 9 */ {{0}, {0}, {kS11}},
    /* 10 */ {{pick({-0.3, -0.2, -0.1, 0.1, 0.2, 0.3})}, {pick({0.1, 0.2, 0.3, 0.4, 0.5})}, {kS11}},
    /* 11 */ {{0}, {0}, {3.5}},
    /* 12 */ {{pick({-0.1, 0.1})}, {pick({0.1, 0.2})}, {1.5}},
    /* 13 */ {{0}, {0}, {kS6}},
    /* 14 */ {{0, kRight, 0.1}, {0}, {kS6, kRight, 4}},
    /* 15 */ {{uniform(-0.1, 0.1)}, {uniform(0.1, 0.5)}, {3}},
    /* 16 */ {{uniform(-0.1, 0.1)}, {uniform(-0.1, 0.1)}, {pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3})}},
    /* 17 */ {{uniform(0.1, 0.2), kLeft, 0}, {uniform(-0.01, 0.01), kLeft, 0},
              {pick({1.5, 1.6, 1.7}), kLeft, pick({0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.2, 1.2, 1.3, 1.4})}},
    /* 18 */ {},
    /* 19 */ {{0}, {0}, {uniform(0.3, 1.6)}},
    /* 20 */ {{uniform(-0.1, 0.1)}, {uniform(-0.1, 0.1)}, {uniform(0.4, 2)}},
}};
// clang-format on

const Draw kSpin = pick({-0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4});

}  // namespace

const LargeMeteorRow* largeMeteorRow(int level) {
    if (level < 2 || level > 20 || level == 18) return nullptr;
    return &kRows[std::size_t(level - 2)];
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
        p.redrawsSpeeds = true;
    }
    return p;
}

}  // namespace zeppik
