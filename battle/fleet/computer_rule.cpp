/*
 * Picks a random destination for a Cir ship in two stages. AIMovementCir first draws a default
 * point up to 250 px away on each axis, then passes it to the level's rule, which may overwrite
 * both coordinates, x alone or neither. The rules share one signature so that a table can hold
 * them by level, and they keep no state between calls.
 */
#include "battle/fleet/computer_rule.h"

#include <algorithm>
#include <iterator>

#include "base/game_state.h"

namespace zeppik {

namespace {
double held(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// A ship right of x 400 falls back 200 to 250 px; others roam by the level's spread.
double fallBack(double sx, double rightLo, double rightHi, rt::Random& r) {
    // Exactly 400 still roams. From 500 the fall-back lands between 250 and 300.
    return held(sx > 400 ? sx + r.real(-250, -200) : sx + r.real(rightLo, rightHi), 0, 1200);
}

// A level's rule, run after the default spread has been drawn: it may draw its own in its
// place.
using Rule = void (*)(Target& t, double sx, double sy, rt::Random& r);

void keepsTheDefault(Target&, double, double, rt::Random&) {}
void fallsBack(Target& t, double sx, double sy, rt::Random& r) {
    t.x = fallBack(sx, -200, 200, r);
    t.y = held(sy + r.real(-200, 200), 0, 700);
}
void fallsBackBelowTheTop(Target& t, double sx, double sy, rt::Random& r) {
    t.x = fallBack(sx, -200, 200, r);
    t.y = held(sy + r.real(-200, 200), 20, 700);
}
void fallsBackLeaningDown(Target& t, double sx, double sy, rt::Random& r) {
    t.x = fallBack(sx, -200, 200, r);
    t.y = held(sy + r.real(-100, 250), 0, 700);
}
void climbs(Target& t, double sx, double sy, rt::Random& r) {
    t.x = held(sx + r.real(-250, 250), 0, 1200);
    // From 30 down the climb is not clamped: at 30 it gives -70 to 20, and the next line lifts
    // anything under 5 to 10.
    t.y = sy < 30 ? held(sy + r.real(-70, 20), 0, 700) : sy - r.real(10, 100);
    if (t.y < 5) t.y = 10;
}
void roamsNear(Target& t, double sx, double sy, rt::Random& r) {
    t.x = held(sx + r.real(-200, 200), 0, 1200);
    // From 40 down the field, y stays as the default drew it, up to 250 px either way.
    if (sy < 40) t.y = held(sy + r.real(-200, 200), 0, 700);
}
void pushesRight(Target& t, double sx, double sy, rt::Random& r) {
    // At 900 the ship still advances, to between 910 and 1150; at 950 it may drop back as far as
    // 700.
    t.x = held(sx > 900 ? sx + r.real(-250, 200) : sx + r.real(10, 250), 0, 1200);
    t.y = held(sy + r.real(-250, 250), 0, 700);
}
void roamsTheField(Target& t, double sx, double sy, rt::Random& r) {
    t.x = held(sx + r.real(-250, 250), 0, 1200);
    t.y = held(sy + r.real(-250, 250), 0, 700);
}
void fallsBackToTheMiddle(Target& t, double sx, double, rt::Random& r) {
    t.x = fallBack(sx, -200, 250, r);
    t.y = held(360 + r.real(-200, 200), 100, 620);  // around the middle of the field
}
void fallsBackBelowTheMiddle(Target& t, double sx, double, rt::Random& r) {
    t.x = fallBack(sx, -200, 250, r);
    // The ship's own y plays no part; the draw spans 260 to 610.
    t.y = held(360 + r.real(-100, 250), 100, 620);
}
void pressesOn(Target& t, double sx, double sy, rt::Random& r) {
    t.x = held(sx + r.real(-50, 250), 0, 1200);
    t.y = held(sy + r.real(-250, 250), 0, 700);
}
void dodgesLow(Target& t, double sx, double sy, rt::Random& r) {
    // The ship's y also picks the x spread: at y 450 it moves between 250 px left and 50 px right,
    // and lands between y 400 and 700.
    t.x = held(sy > 400 ? sx + r.real(-250, 50) : sx + r.real(-250, 250), 0, 1200);
    t.y = held(sy < 500 ? sy + r.real(-50, 250) : sy + r.real(-250, 250), 0, 700);
}

// By level, from 1.
// clang-format off
constexpr Rule kRules[] = {
    /* 1 */ fallsBack,                 /* 2 */ climbs,                    /* 3 */ roamsNear,
    /* 4 */ pushesRight,               /* 5 */ roamsTheField,             /* 6 */ climbs,
    /* 7 */ keepsTheDefault,           /* 8 */ fallsBackToTheMiddle,      /* 9 */ keepsTheDefault,
    /* 10 */ fallsBackBelowTheMiddle,  /* 11 */ fallsBackBelowTheTop,     /* 12 */ fallsBackLeaningDown,
    /* 13 */ keepsTheDefault,          /* 14 */ pressesOn,                /* 15 */ dodgesLow,
    /* 16 */ keepsTheDefault,          /* 17 */ pressesOn,                /* 18 */ keepsTheDefault,
    /* 19 */ fallsBack,                /* 20 */ keepsTheDefault,          /* 21 */ keepsTheDefault,
};
// clang-format on
static_assert(std::size(kRules) == kLevels, "the computer's movement rules kRules need a rule for each of the kLevels levels");
}  // namespace

Target AIMovementCir(int slot, double sx, double sy, int level, rt::Random& r) {
    // These bounds hold only where the default x survives: slot 5 stays at 100 or more in level 7,
    // but level 5's rule can send it to 0.
    const double xlo = slot == 1 ? 20 : slot == 5 ? 100 : 0;
    const double xhi = slot == 5 ? 1180 : 1200;
    Target t{held(sx + r.real(-250, 250), xlo, xhi), 0};
    t.y = held(sy + r.real(-250, 250), 0, 700);
    // Level 1 uses index 0, and a level outside the table keeps the default. The default's two
    // draws are spent even when replaced, so skipping them would shift every later random number.
    if (level >= 1 && level <= kLevels) kRules[std::size_t(level - 1)](t, sx, sy, r);
    return t;
}

}  // namespace zeppik
