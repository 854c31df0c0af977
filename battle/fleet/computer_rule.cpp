#include "battle/fleet/computer_rule.h"

#include <algorithm>

namespace zeppik {

namespace {
double held(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// Levels 1, 11, 12 and 19 (and 8, 10 with their own right-hand spread): a ship right of
// x 400 falls back 200 to 250 px; others roam.
double fallBack(double sx, double rightLo, double rightHi, rt::Random& r) {
    return held(sx > 400 ? sx + r.real(-250, -200) : sx + r.real(rightLo, rightHi), 0, 1200);
}
}  // namespace

Target AIMovementCir(int slot, double sx, double sy, int level, rt::Random& r) {
    const double xlo = slot == 1 ? 20 : slot == 5 ? 100 : 0;
    const double xhi = slot == 5 ? 1180 : 1200;
    Target t{held(sx + r.real(-250, 250), xlo, xhi), 0};
    t.y = held(sy + r.real(-250, 250), 0, 700);

    switch (level) {
        case 1:
        case 19:
            t.x = fallBack(sx, -200, 200, r);
            t.y = held(sy + r.real(-200, 200), 0, 700);
            break;
        case 11:
            t.x = fallBack(sx, -200, 200, r);
            t.y = held(sy + r.real(-200, 200), 20, 700);
            break;
        case 12:
            t.x = fallBack(sx, -200, 200, r);
            t.y = held(sy + r.real(-100, 250), 0, 700);
            break;
        case 2:
        case 6:
            t.x = held(sx + r.real(-250, 250), 0, 1200);
            t.y = sy < 30 ? held(sy + r.real(-70, 20), 0, 700) : sy - r.real(10, 100);
            if (t.y < 5) t.y = 10;
            break;
        case 3:
            t.x = held(sx + r.real(-200, 200), 0, 1200);
            if (sy < 40) t.y = held(sy + r.real(-200, 200), 0, 700);
            break;
        case 4:
            t.x = held(sx > 900 ? sx + r.real(-250, 200) : sx + r.real(10, 250), 0, 1200);
            t.y = held(sy + r.real(-250, 250), 0, 700);
            break;
        case 5:
            t.x = held(sx + r.real(-250, 250), 0, 1200);
            t.y = held(sy + r.real(-250, 250), 0, 700);
            break;
        case 8:
            t.x = fallBack(sx, -200, 250, r);
            t.y = held(360 + r.real(-200, 200), 100, 620);  // around the middle of the field
            break;
        case 10:
            t.x = fallBack(sx, -200, 250, r);
            t.y = held(360 + r.real(-100, 250), 100, 620);
            break;
        case 14:
        case 17:
            t.x = held(sx + r.real(-50, 250), 0, 1200);
            t.y = held(sy + r.real(-250, 250), 0, 700);
            break;
        case 15:
            t.x = held(sy > 400 ? sx + r.real(-250, 50) : sx + r.real(-250, 250), 0, 1200);
            t.y = held(sy < 500 ? sy + r.real(-50, 250) : sy + r.real(-250, 250), 0, 700);
            break;
        default:  // 7, 9, 13, 16, 18, 20, 21: the default stands
            break;
    }
    return t;
}

}  // namespace zeppik
