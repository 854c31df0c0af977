/*
 * Sets the marker's look once; Ship::steerAndArrive later destroys it on arrival.
 */
#include "battle/fleet/tri_move_marker.h"

namespace zeppik {

void TriMoveMarker::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    xscale = yscale = 0.3;
    depth = 10;
}

}  // namespace zeppik
