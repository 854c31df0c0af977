#pragma once
#include <vector>

#include "base/draw.h"

namespace zeppik {

// What a level or a stream puts on the field.
enum class Spawn { LargeMeteor, SmallMeteor, BackgroundMeteor };

// `count` objects of one kind, each at its own point: x and y drawn afresh for every object,
// x first (a fixed point is a scatter of one with fixed coordinates).
struct Scatter {
    Spawn spawn;
    int count;
    Draw x, y;
};

using Scatters = std::vector<Scatter>;

}  // namespace zeppik
