#include "flow/levels.h"

#include <iterator>

namespace zeppik {

namespace {
using F = Formation;
using P = Piece;
constexpr Spawn kLarge = Spawn::LargeMeteor, kSmall = Spawn::SmallMeteor, kBack = Spawn::BackgroundMeteor;

// A fixed point, and a field of n at uniformly drawn points.
Scatter at(Spawn s, double x, double y) { return {s, 1, x, y}; }
Scatter field(Spawn s, int n, double x1, double x2, double y1, double y2) {
    return {s, n, uniform(x1, x2), uniform(y1, y2)};
}
// The background meteors over the whole view, the commonest field.
Scatter sky(int n) { return field(kBack, n, 0, 1280, 0, 720); }

// By level, from 1.
// clang-format off
const LevelRow kRows[] = {
    // 1: the ships alone.
    {F::OuterColumns, {600, 360}, {P::Fleets}, {}, {}},
    // 2: the large meteors come only from the right edge, on the alarm-11 stream.
    {F::EdgeRows, {900, 550}, {P::Background, P::Fleets, P::Timers}, {sky(28)}, {}, false, true},
    // 3: a standing band of rocks across the middle.
    {F::EdgeRows, {640, 650}, {P::Background, P::Fleets, P::Meteors}, {sky(72)},
     {field(kLarge, 36, 0, 1200, 250, 470)}},
    // 4: a band between the fleets' columns, fed from below; a sliding column of dust.
    {F::OuterColumns, {600, 350}, {P::Fleets, P::Timers, P::Background, P::Meteors},
     {at(kBack, 600, 50), at(kBack, 600, 250), at(kBack, 600, 450), at(kBack, 600, 650)},
     {field(kLarge, 20, 500, 700, 0, 700)}, true, true},
    // 5: a few still rocks in the middle.
    {F::OuterColumns, {640, 360}, {P::Background, P::Fleets, P::Meteors}, {sky(15)},
     {field(kLarge, 7, 400, 880, 0, 720)}},
    // 6: large meteors cross from both side edges on the alarm-11 stream.
    {F::InsetRows, {900, 650}, {P::Background, P::Fleets, P::Timers}, {sky(28)}, {}, false, true},
    // 7: a drifting band fed from the right; a sliding row of dust.
    {F::NearRows, {600, 350}, {P::Fleets, P::Timers, P::Background, P::Meteors},
     {at(kBack, 20, 240), at(kBack, 220, 240), at(kBack, 420, 240), at(kBack, 620, 240), at(kBack, 820, 240),
      at(kBack, 1020, 240), at(kBack, 1220, 240)},
     {field(kLarge, 29, 0, 1200, 200, 500)}, true, true},
    // 8: the inner columns; meteors from all four edges on the alarm-0 stream.
    {F::InnerColumns, {900, 650}, {P::Fleets, P::Background, P::Timers}, {sky(72)}, {}, true},
    // 9: a still band of rocks of every size.
    {F::NearRows, {600, 500}, {P::Fleets, P::Meteors, P::Background}, {sky(28)},
     {field(kLarge, 15, 0, 1200, 200, 500)}},
    // 10: rocks falling from above, and dust.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Background, P::Timers}, {sky(28)}, {}, true, true},
    // 11: one still giant in the middle, too big to break.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Meteors, P::Background}, {sky(59)}, {at(kLarge, 600, 350)}},
    // 12: large meteors drifting down, fed from above, never leaving.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Meteors, P::Background, P::Timers}, {sky(72)},
     {field(kLarge, 5, 300, 980, 0, 700)}, true},
    // 13: a dense still band.
    {F::NearRows, {640, 360}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 55, 0, 1280, 200, 500)},
     {field(kLarge, 41, 0, 1200, 300, 400)}},
    // 14: the same band, and two giants drifting in from the left.
    {F::NearRows, {640, 360}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 55, 0, 1280, 200, 500)},
     {at(kLarge, -100, 100), at(kLarge, -100, 600), field(kLarge, 39, 0, 1200, 300, 400)}},
    // 15: big unbreakable rocks falling from above, and dust.
    {F::OuterColumns, {300, 800}, {P::Fleets, P::Background, P::Timers}, {sky(28)}, {}, true, true},
    // 16: a cluster in the middle.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 37, 300, 980, 150, 570)},
     {field(kLarge, 25, 300, 880, 150, 570)}},
    // 17: five drift in from the left onto a still band.
    {F::NearRows, {900, 650}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 19, 300, 980, 150, 570)},
     {at(kLarge, -50, 50), at(kLarge, -60, 150), at(kLarge, -80, 350), at(kLarge, -70, 550), at(kLarge, -50, 650),
      field(kLarge, 14, 0, 1200, 200, 500)}},
    // 18: a field of small meteors and no large one.
    {F::NearRows, {900, 650}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 60, 1, 1280, 1, 720)},
     {field(kSmall, 66, 1, 1200, 150, 550)}},
    // 19: still rocks of many sizes in the middle.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Meteors, P::Background}, {field(kBack, 40, 1, 1280, 0, 700)},
     {field(kLarge, 23, 400, 880, 0, 700)}},
    // 20: drifting rocks up to twice the size, dust from every edge.
    {F::OuterColumns, {900, 650}, {P::Fleets, P::Meteors, P::Background, P::Timers},
     {field(kBack, 28, 1, 1280, 0, 700)}, {field(kLarge, 19, 300, 880, 0, 700)}, false, true},
    // 21: the mothership, under the planet far below the field.
    {F::Mothership, {600, 1200}, {P::Fleets, P::Background}, {field(kBack, 28, 1, 1280, 0, 700)}, {}},
};
// clang-format on
static_assert(std::size(kRows) == kLevels, "the level table kRows needs one row for each of the kLevels levels");
}  // namespace

const LevelRow& levelRow(int level) { return ofLevel(kRows, level); }

bool mothershipLevel(const GameState& g) {
    const int level = g.level();
    return level != 0 && levelRow(level).formation == Formation::Mothership;
}

Point post(Formation f, Side side, int slot) {
    const bool tri = side == Side::Tri;
    // Columns count from the top and rows from the left, so ship 3 stands in the middle.
    const double along = 50.0 + 100.0 * slot;       // 150 .. 550 down a column
    const double across = 300.0 + 100.0 * slot;     // 400 .. 800 along a row
    switch (f) {
        case F::OuterColumns: return {tri ? 50.0 : 1150.0, along};
        case F::EdgeRows: return {across, tri ? 680.0 : 40.0};
        case F::InsetRows: return {across, tri ? 670.0 : 50.0};
        case F::NearRows: return {across, tri ? 630.0 : 70.0};
        case F::InnerColumns: return {tri ? 200.0 : 1080.0, along};
        case F::Mothership:
            if (tri) return {50.0, along};
            return slot == 1 ? Point{1000, 350} : Point{0, 0};
    }
    return {0, 0};
}

}  // namespace zeppik
