#pragma once
#include <optional>

#include "runtime/color.h"
#include "runtime/world.h"

namespace zeppik {

// The colours a pilot's ship bursts in.
struct BurstColors {
    rt::Color spark, ring, ellipse;
};

// By pilot number 8 to 19; none for any other number.
std::optional<BurstColors> burstColors(int pilot);

// A ship's death burst at (x, y): a large spark, a medium white star, a small ring and a
// medium ellipse in the pilot's colours. A number outside the pilots shows nothing.
void deathBurst(rt::World& world, int pilot, double x, double y);

}  // namespace zeppik
