#include "battle/fleet/highlight.h"

#include "battle/fleet/ship.h"

namespace zeppik {

void Highlight::onCreate() {
    move_ = &world().sprite(kindSprite(kind(), 0));
    attack_ = &world().sprite(kindSprite(kind(), 1));
    depth = 1;  // under its ship
}

void Highlight::onStep() {
    Ship* ship = world().first<Ship>(shipKind(side_, slot_));
    if (!ship) return;
    if (ship->hspeed() != 0 || ship->vspeed() != 0) destroy();
    if (g().outcome()) {
        ship->moved = ship->attacked = 1;
        destroy();
    }
}

// At its ship's place now, unscaled and unturned whatever the ship's scale and tilt.
void Highlight::onDraw(rt::Canvas& canvas) {
    const Ship* ship = world().first<Ship>(shipKind(side_, slot_));
    if (!ship) return;
    const GameState& s = g();
    if (s.attack(side_) == 1) canvas.sprite(*attack_, 0, ship->x, ship->y, 1, 1, 0, rt::kWhite, 1);
    if (s.movement(side_) == 1) canvas.sprite(*move_, 0, ship->x, ship->y, 1, 1, 0, rt::kWhite, 1);
}

}  // namespace zeppik
