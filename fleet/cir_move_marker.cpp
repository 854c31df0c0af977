/*
 * Marks a Cir ship's destination and counts its timer down from 5 to 0, one a step.
 */
#include "fleet/cir_move_marker.h"

#include <algorithm>

namespace zeppik {

void CirMoveMarker::onCreate() {
    sprite = &world().sprite("spr_CirMoveTo");
    timer = 5;
    depth = 10;
    // With two players targetx and targety stay 0, and only x and y hold the place.
    if (g().TwoPlayer == 0) {
        targetx = x;
        targety = y;
        xscale = yscale = 2.5;
    } else {
        xscale = yscale = 0.3;
    }
}

void CirMoveMarker::onStep() { timer = std::max(timer - 1, 0); }

void CirMoveMarker::traceFields(rt::FieldList& out) const {
    out.emplace_back("timer", double(timer));
    out.emplace_back("targetx", targetx);
    out.emplace_back("targety", targety);
}

}  // namespace zeppik
