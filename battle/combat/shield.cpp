#include "battle/combat/shield.h"

#include <algorithm>

#include "base/fields.h"
#include "base/real.h"
#include "battle/combat/shards.h"
#include "battle/fleet/mothership.h"

namespace zeppik {

namespace {
// A shield's field with its value at its creation, which Cir ship 1's shield then raises.
const Field<Shield> kFields[] = {
    {"shieldhealth", &Shield::shieldhealth, 3},
};

struct Spot {
    double x, y;
};
// A spot within reach of (x, y) on each axis. The x offset is drawn first, so a seeded
// match scatters the same whichever compiler built it.
Spot near(rt::Random& r, double x, double y, double reach) {
    const double dx = r.real(-reach, reach);
    const double dy = r.real(-reach, reach);
    return {x + dx, y + dy};
}
}  // namespace

// Three points; the mothership's shield 6, 8 or 10 by difficulty; Cir ship 1's shield four
// times as strong in real time in every level.
void Shield::onCreate() {
    alpha = 1;
    sprite = &world().sprite(kindSprite(kind()));
    startFields<Shield>(*this, kFields);
    if (side() == Side::Cir && slot() == 1) {
        if (isMothershipsShield()) shieldhealth = mothership::shieldHealth(g());
        if (g().GameType == 2) shieldhealth *= 4;
    }
}

void Shield::traceFields(rt::FieldList& out) const { zeppik::traceFields<Shield>(*this, kFields, out); }

void Shield::onStep() {
    const ShipGlobals& flags = globals();
    double scale = 1.5;
    if (flags.Grow == 1) scale = 2;
    if (flags.Shrink == 1) scale = 1;
    if (isMothershipsShield()) scale = mothership::kShieldScale;
    xscale = yscale = scale;
    followShip();
    alpha = std::max(counted(alpha - 0.01, 100), 0.3);
    if (shipDestroyed()) destroy();  // gone with its ship; a shield at 0 still shatters
    if (shieldhealth <= 0) shatter();
}

void Shield::shatter() {
    sound(Snd::ShieldBreak);
    rt::Random& r = world().random();
    for (int i = 0; i < 27; ++i) {
        const Spot p = near(r, x, y, 20);
        world().create<ShieldFragment>(p.x, p.y);
    }
    if (isMothershipsShield())
        for (int i = 0; i < 36; ++i) {
            const Spot p = near(r, x, y, 100);
            world().create<MSDebris>(p.x, p.y);
        }
    destroy();
}

}  // namespace zeppik
