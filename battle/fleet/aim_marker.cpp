/*
 * Keeps a short-lived marker that touches can drag: creation starts the countdown that ends it,
 * and the steps until then move it to nearby held touches.
 */
#include "battle/fleet/aim_marker.h"

#include "base/kinds.h"
#include "battle/fleet/touch_box.h"

namespace zeppik {

namespace {
const SidedKinds kKinds = sidedKinds("obj_TriTarget", "obj_CirTarget");
}

rt::KindId AimMarker::kindOf(Side side) { return kKinds[std::size_t(side)]; }

AimMarker::AimMarker(Side side) : GameObject(kindOf(side)) {}

void AimMarker::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    depth = -10;
    setAlarm(0, 25);
}

void AimMarker::onAlarm(int n) {
    if (n == 0) destroy();
}

// Each slot in turn is tested against where the marker stands by then.
void AimMarker::onStep() {
    for (int slot = 0; slot < rt::kTouchSlots; ++slot) {
        const rt::Touch& t = world().touch(slot);
        // The bounds are strict, so a finger at x 0 or 1280 moves nothing.
        if (t.held && 0 < t.x && t.x < 1280 && 0 < t.y && t.y < 720 && inBox(t, x, y, 150)) {
            x = t.x;
            y = t.y;
        }
    }
}

}  // namespace zeppik
