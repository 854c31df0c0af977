/*
 * Sets up a large meteor from its level's row and breaks it on lasers and shockwaves. The
 * constructor registers the contacts; onCreate then draws position, speeds, scale and spin, and
 * onStep drifts it until it leaves the field.
 */
#include "battle/combat/explosions.h"
#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/meteor_tables.h"

namespace zeppik {

namespace {
// Exactly zero counts as elsewhere, since the comparisons are strict.
double valueOf(const Rule& rule, double x, double y, rt::Random& r) {
    bool here = true;
    switch (rule.where) {
        case Where::Always: break;
        case Where::LeftOfZero: here = x < 0; break;
        case Where::RightOfZero: here = x > 0; break;
        case Where::AboveZero: here = y < 0; break;
    }
    return (here ? rule.here : rule.elsewhere).from(r);
}

const SidedKinds kShockwaves = sidedKinds("obj_TriShockwave", "obj_CirShockwave");
}  // namespace

LargeMeteor::LargeMeteor() : Meteor(kKind) {
    for (int k = 0; k < kLaserKinds; ++k)
        onContact(Laser::kindOf(LaserKind(k)), [this](rt::Instance&) {
            // A meteor at scale 1.1 or more stays whole under laser hits.
            if (xscale < 1.1) breakInto<MeteorExplosion>(4);
        });
    for (rt::KindId shockwave : kShockwaves)
        onContact(shockwave, [this](rt::Instance&) {
            if (g().Level[11] != 1) breakInto<MeteorExplosion>(4);
        });
}

void LargeMeteor::onCreate() {
    Meteor::onCreate();
    rt::Random& r = world().random();
    pickLook();
    depth = 2;  // behind the ships and the small meteors
    if (const LargeMeteorRow* row = largeMeteorRow(g().level())) {
        // The edge is chosen before the speeds, whose rules may test x: at -50 LeftOfZero takes
        // its here value, at 1290 its elsewhere value.
        if (row->toAnEdge) x = r.pick({-50.0, 1290.0});
        xspeed = valueOf(row->xspeed, x, y, r);
        yspeed = valueOf(row->yspeed, x, y, r);
        xscale = yscale = valueOf(row->scale, x, y, r);
    }
    rotate = largeMeteorSpin().from(r);
}

void LargeMeteor::onStep() {
    drift();
    // In levels 12 and 15 they come from above and stay until the match reset.
    if (g().Level[12] == 1 || g().Level[15] == 1) return;
    // The margins lie beyond both starting edges, -50 and 1290, so a meteor isn't removed where it
    // enters.
    if (x < -100 || x > 1300 || y < -100 || y > 800) destroy();
}

}  // namespace zeppik
