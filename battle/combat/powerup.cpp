#include "battle/combat/powerup.h"

#include "base/fields.h"
#include "base/kinds.h"
#include "battle/combat/caption.h"
#include "battle/combat/powerup_rows.h"
#include "battle/fleet/ship.h"

namespace zeppik {

namespace {

// A pickup's field with its value at its creation: it arms itself over 100 frames.
const Field<PowerUp> kFields[] = {
    {"timer", &PowerUp::timer, 100},
};

const std::vector<rt::KindId> kKinds = kindsNamed(namesByKind(pickupName));

}  // namespace

rt::KindId PowerUp::kindOf(PowerUpKind k) { return kKinds[std::size_t(k) - 1]; }

PowerUp::PowerUp(int kind) : GameObject(kindOf(PowerUpKind(kind))), kind_(PowerUpKind(kind)) {
    eachSlot([this](Side side, int slot) {
        onContact(shipKind(side, slot), [this](rt::Instance& ship) { collect(rt::as<Ship>(ship)); });
    });
}

void PowerUp::onCreate() {
    rt::Random& r = world().random();
    setHspeed(r.pick({-0.2, -0.1, 0.1, 0.2}));
    setVspeed(r.pick({-0.2, -0.1, 0.1, 0.2}));
    startFields<PowerUp>(*this, kFields);
    sprite = &world().sprite(kindSprite(kindOf(kind_)));
    imageSpeed = 0.2;
}

void PowerUp::traceFields(rt::FieldList& out) const { zeppik::traceFields<PowerUp>(*this, kFields, out); }

void PowerUp::onStep() {
    timer = std::max(timer - 1, 0);
    if (g().outcome()) destroy();
}

// An armed pickup goes to the first living ship that touches it; the mothership takes only
// shockwaves and repulsers.
void PowerUp::collect(Ship& s) {
    const PowerUpRow& row = powerUpRow(kind_);
    if (s.alpha <= 0.5 || timer != 0 || (s.isMothership() && !row.mothershipTakes)) return;
    row.effect(s, *this);
    sound(row.sound);
    if (row.secondSound) sound(*row.secondSound);
    world().create<Caption>(s.x, s.y, kind_);
    destroy();
}

}  // namespace zeppik
