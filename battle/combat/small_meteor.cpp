#include "battle/combat/explosions.h"
#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/meteor_tables.h"
#include "battle/combat/shield.h"

namespace zeppik {

namespace {
const SidedKinds kShockwaves = sidedKinds("obj_TriShockwave", "obj_CirShockwave");
}  // namespace

// Its own contacts, in this order: shockwaves, shields, lasers, then grown ships; the ship's
// own side of a contact is the ship's.
SmallMeteor::SmallMeteor() : Meteor(kKind) {
    for (rt::KindId shockwave : kShockwaves) onContact(shockwave, [this](rt::Instance&) { breakInto<Explosion>(1); });
    // A shield takes a point from it even while its ship has a repulser field.
    eachSlot([this](Side side, int slot) {
        onContact(Shield::kindOf(side, slot), [this](rt::Instance& s) {
            rt::as<Shield>(s).hit(1);
            breakInto<Explosion>(1);
        });
    });
    for (int k = 0; k < kLaserKinds; ++k)
        onContact(Laser::kindOf(LaserKind(k)), [this](rt::Instance&) { breakInto<MeteorExplosion>(4); });
    // Only the flag counts, not whether the ship lives: a grown wreck still breaks them.
    eachSlot([this](Side side, int slot) {
        onContact(shipKind(side, slot), [this, side, slot](rt::Instance&) {
            if (g().ship(side, slot).Grow == 1) breakInto<MeteorExplosion>(1);
        });
    });
}

void SmallMeteor::onCreate() {
    Meteor::onCreate();
    rt::Random& r = world().random();
    pickLook();
    const SmallMeteorPicks picks = smallMeteorPicks(g().level());
    xspeed = picks.xspeed.from(r);
    yspeed = picks.yspeed.from(r);
    rotate = picks.rotate.from(r);
    xscale = yscale = picks.scale.from(r);
    depth = int(picks.depth.from(r));
    if (picks.redrawsSpeeds) {
        xspeed = picks.xspeedAgain.from(r);
        yspeed = picks.yspeedAgain.from(r);
    }
}

void SmallMeteor::onStep() {
    drift();
    if (x < -20 || x > 1300 || y < -10 || y > 740) destroy();
}

}  // namespace zeppik
