#include "battle/damage/kill_path.h"

#include "battle/combat/powerup.h"
#include "battle/damage/burst_colors.h"
#include "battle/fleet/ship.h"

namespace zeppik {

void killPath(Ship& ship) {
    if (ship.alpha == 0) return;
    const GameState& g = ship.g();
    rt::World& world = ship.world();
    ship.sound(Snd::Explosion);
    if (g.Pickup == 1) {
        ship.powerdrop = world.random().whole(1, kPowerUpKinds);
        world.create<PowerUp>(ship.x, ship.y, ship.powerdrop);
        ship.powerdrop = 0;
    }
    if (ship.isMothership()) {
        // It stays visible and in place; its end comes with its final blasts.
        ship.destroyed = 1;
        ship.stop(Snd::Music);
    } else {
        ship.alpha = 0;
    }
    // Cir ship 1's path starts the explosion a second time, in every level.
    if (ship.side() == Side::Cir && ship.slot() == 1) ship.sound(Snd::Explosion);
    deathBurst(world, ship.pilot(), ship.x, ship.y);
}

}  // namespace zeppik
