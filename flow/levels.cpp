#include "flow/levels.h"

#include <stdexcept>

namespace zeppik {

namespace {
using F = Formation;
constexpr std::array<LevelRow, kLevels> kRows{{
    {F::OuterColumns, {600, 360}},   // 1
    {F::EdgeRows, {900, 550}},       // 2
    {F::EdgeRows, {640, 650}},       // 3
    {F::OuterColumns, {600, 350}},   // 4
    {F::OuterColumns, {640, 360}},   // 5
    {F::InsetRows, {900, 650}},      // 6
    {F::NearRows, {600, 350}},       // 7
    {F::InnerColumns, {900, 650}},   // 8
    {F::NearRows, {600, 500}},       // 9
    {F::OuterColumns, {900, 650}},   // 10
    {F::OuterColumns, {900, 650}},   // 11
    {F::OuterColumns, {900, 650}},   // 12
    {F::NearRows, {640, 360}},       // 13
    {F::NearRows, {640, 360}},       // 14
    {F::OuterColumns, {300, 800}},   // 15
    {F::OuterColumns, {900, 650}},   // 16
    {F::NearRows, {900, 650}},       // 17
    {F::NearRows, {900, 650}},       // 18
    {F::OuterColumns, {900, 650}},   // 19
    {F::OuterColumns, {900, 650}},   // 20
    {F::Mothership, {600, 1200}},    // 21
}};
}  // namespace

const LevelRow& levelRow(int level) {
    if (level < 1 || level > kLevels) throw std::out_of_range("no level " + std::to_string(level));
    return kRows[std::size_t(level - 1)];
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
