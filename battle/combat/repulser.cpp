#include "battle/combat/repulser.h"

#include <algorithm>

#include "base/fields.h"
#include "base/real.h"

namespace zeppik {

namespace {
// The field's timer, which its ring's creator writes as soon as the field exists.
const Field<RepulserField> kFields[] = {
    {"timer", &RepulserField::timer},
};
}  // namespace

void RepulserRing::onCreate() {
    alpha = 1;
    xscale = yscale = 0;
    sprite = &world().sprite(kindSprite(kind()));
    world().create<RepulserField>(x, y, side(), slot());
}

// A pulse grows by 0.01 and fades by 0.005 a frame; while the immunity lasts, a new one
// begins as the old one fades to 0.1 (every 180 frames).
void RepulserRing::onStep() {
    int& immunity = globals().RepulserTimer;
    immunity = std::max(immunity - 1, 0);
    alpha = counted(alpha - 0.005, 200);
    if (immunity > 0 && alpha <= 0.1) {
        xscale = 0;
        alpha = 1;
    }
    if (alpha <= 0) destroy();
    xscale = yscale = counted(xscale + 0.01, 100);
    followShip();
    if (shipDestroyed()) destroy();
}

void RepulserField::onCreate() {
    startFields<RepulserField>(*this, kFields);
    xscale = yscale = 1.7;
    alpha = 0;
    sprite = &world().sprite(kindSprite(kind()));
}

void RepulserField::traceFields(rt::FieldList& out) const {
    zeppik::traceFields<RepulserField>(*this, kFields, out);
}

void RepulserField::onStep() {
    followShip();
    alpha = std::max(counted(alpha - 0.01, 100), 0.0);
    if (--timer <= 0) destroy();
    const Ship* s = ship();
    double scale = 1.7;
    if (s && s->xscale == 0.5) scale = 1;  // fully shrunk
    else if (globals().Grow == 1) scale = 2;
    xscale = yscale = scale;
    if (shipDestroyed()) destroy();
}

void giveRepulser(Ship& ship) {
    rt::World& world = ship.world();
    const rt::KindId field = RepulserField::kindOf(ship.side(), ship.slot());
    if (!world.exists(field)) world.create<RepulserRing>(ship.x, ship.y, ship.side(), ship.slot());
    const bool turnBased = ship.g().GameType == 1;
    ship.globals().RepulserTimer = turnBased ? 1200 : 500;
    world.each(field, [turnBased](rt::Instance& f) { rt::as<RepulserField>(f).timer = turnBased ? 1210 : 510; });
}

}  // namespace zeppik
