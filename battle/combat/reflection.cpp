/*
 * Bounces lasers off repulser fields: a reflected laser is turned and kept, while a fired one is
 * turned, then swapped for a new reflected laser.
 */
#include "battle/combat/reflection.h"

#include "battle/combat/laser.h"

namespace zeppik {

void turnBack(Laser& laser, const rt::Instance& field) {
    rt::Random& r = laser.world().random();
    const double v = laser.vspeed(), h = laser.hspeed();
    const bool right = laser.x > field.x, left = laser.x < field.x;
    const bool below = laser.y > field.y, above = laser.y < field.y;
    // Leaves before the two draws, so a laser level with the centre uses up no random numbers.
    if (!(right || left) || !(below || above)) return;
    const double dv = r.real(0, 5);
    const double dh = r.real(0, 5);
    // A laser below the centre with v = -8 and dv = 3 leaves at 8 + 3 = 11.
    laser.setVspeed(-v + (below ? dv : -dv));
    laser.setHspeed(-h + (right ? dh : -dh));
}

void meetField(Laser& laser, rt::Instance& field) {
    GameState& g = laser.g();
    if (laser.reflected()) {
        if (laser.timer == 0) laser.impactEffect();
        field.alpha = 0.7;
        laser.sound(Snd::Explosion);
        turnBack(laser, field);
        return;
    }
    field.alpha = 0.7;
    laser.sound(Snd::Explosion);
    turnBack(laser, field);
    // Read after the turn, so the new laser gets the turned speeds.
    g.rvspeed = laser.vspeed();
    g.rhspeed = laser.hspeed();
    g.rxscale = laser.xscale;
    g.ryscale = laser.yscale;
    laser.world().create<Laser>(laser.x, laser.y, laser.twin() ? LaserKind::DR : LaserKind::R);
    laser.setAlarm(0, 1);
}

}  // namespace zeppik
