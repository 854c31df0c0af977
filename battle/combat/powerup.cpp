#include "battle/combat/powerup.h"

#include <array>
#include <string>

#include "base/fields.h"
#include "base/kinds.h"
#include "battle/combat/caption.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shield.h"
#include "battle/combat/shockwave.h"
#include "battle/fleet/ship.h"

namespace zeppik {

namespace {

// What collecting each kind does to the collector S.
void doubleCannon(Ship& s, PowerUp&) {
    // A ship that has it already keeps its one ring pulse.
    if (s.globals().DCannon == 0) s.setAlarm(Ship::kRingAlarm, 1);
    s.globals().DCannon = 1;
}
void boost(Ship& s, PowerUp&) { s.globals().Boost = 1; }
// A fresh shield at full health, made where the pickup was; it moves onto the ship at once.
void shield(Ship& s, PowerUp& pickup) {
    rt::World& world = s.world();
    world.each(Shield::kindOf(s.side(), s.slot()), [](rt::Instance& old) { old.destroy(); });
    if (s.alpha == 1) world.create<Shield>(pickup.x, pickup.y, s.side(), s.slot());
}
void shockwave(Ship& s, PowerUp&) { s.world().create<Shockwave>(s.x, s.y, s.side()); }
void repulser(Ship& s, PowerUp&) { giveRepulser(s); }
void shrink(Ship& s, PowerUp&) {
    s.globals().Grow = 0;
    s.globals().Shrink = 1;
}
void grow(Ship& s, PowerUp&) {
    s.globals().Shrink = 0;
    s.globals().Grow = 1;
}

struct Row {
    const char* stem;  // obj_<stem>PU
    Snd sound;
    bool secondSound;  // the double cannon's two sounds start together
    bool mothershipTakes;
    void (*effect)(Ship&, PowerUp&);
};

// By kind, in the order of PowerUpKind (the kill path's roll).
// clang-format off
const std::array<Row, kPowerUpKinds> kRows{{
    {"DCannon",       Snd::AttackPickup1, true,  false, doubleCannon},
    {"Shield",        Snd::ShieldPickup,  false, false, shield},
    {"Boost",         Snd::BoostPickup,   false, false, boost},
    {"Shrink",        Snd::Shrink,        false, false, shrink},
    {"Grow",          Snd::Grow,          false, false, grow},
    {"Shockwave",     Snd::Explosion,     false, true,  shockwave},
    {"Invincibility", Snd::Repulser,      false, true,  repulser},
}};
// clang-format on

// A pickup's field with its value at its creation: it arms itself over 100 frames.
const Field<PowerUp> kFields[] = {
    {"timer", &PowerUp::timer, 100},
};

const Row& rowOf(PowerUpKind k) { return kRows[std::size_t(int(k) - 1)]; }

const std::vector<rt::KindId> kKinds = [] {
    std::vector<std::string> names;
    for (const Row& r : kRows) names.push_back(std::string("obj_") + r.stem + "PU");
    return kindsNamed(names);
}();

}  // namespace

rt::KindId PowerUp::kindOf(PowerUpKind k) { return kKinds[std::size_t(int(k) - 1)]; }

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
    const Row& row = rowOf(kind_);
    if (s.alpha <= 0.5 || timer != 0 || (s.isMothership() && !row.mothershipTakes)) return;
    row.effect(s, *this);
    sound(row.sound);
    if (row.secondSound) sound(Snd::AttackPickup2);
    world().create<Caption>(s.x, s.y, kind_);
    destroy();
}

}  // namespace zeppik
