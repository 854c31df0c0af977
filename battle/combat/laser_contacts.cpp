#include "battle/combat/laser_contacts.h"

#include <vector>

#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/powerup.h"
#include "battle/combat/reflection.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shield.h"

namespace zeppik {

namespace {

// The power-up a laser drops at a large meteor, by its roll from 1: the repulser comes before
// the shockwave here, where the kill path rolls them the other way round.
constexpr PowerUpKind kMeteorDrops[] = {
    PowerUpKind::DCannon, PowerUpKind::Shield,        PowerUpKind::Boost,     PowerUpKind::Shrink,
    PowerUpKind::Grow,    PowerUpKind::Invincibility, PowerUpKind::Shockwave,
};
static_assert(eachKindOnce(kMeteorDrops), "the meteor's drop order kMeteorDrops needs each PowerUpKind once");

// The kinds of a family whose ships this laser strikes, with the ship each belongs to.
std::vector<rt::KindId> familyItStrikes(const Laser& laser, Family family) {
    std::vector<rt::KindId> out;
    eachSlot([&](Side side, int slot) {
        if (laser.strikes(side)) out.push_back(familyKind(family, side, slot));
    });
    return out;
}

// A shield takes the laser's damage, flashes, and ends it, unless the shield's ship has its
// repulser field, which deals with the laser itself.
void shield(Laser& laser, rt::Instance& partner) {
    auto& s = rt::as<Shield>(partner);
    if (laser.world().exists(RepulserField::kindOf(s.side(), s.slot()))) return;
    s.hit(laser.twin() ? 2 : 1);
    laser.destroy();
}

// A large meteor sheds two small meteors at the laser at every hit, and inside the strict
// area left of and above the middle it also drops a power-up when pickups are on; then the
// laser ends there, whether the meteor breaks or not.
void largeMeteor(Laser& laser, rt::Instance&) {
    rt::World& world = laser.world();
    world.create<SmallMeteor>(laser.x, laser.y);
    world.create<SmallMeteor>(laser.x, laser.y);
    if (laser.g().Pickup == 1 && -20 < laser.x && laser.x < 660 && -20 < laser.y && laser.y < 500) {
        laser.powerdrop = world.random().whole(1, kPowerUpKinds);
        world.create<PowerUp>(laser.x, laser.y, int(kMeteorDrops[std::size_t(laser.powerdrop - 1)]));
        laser.powerdrop = 0;
    }
    laser.destroy();
}

// A single laser ends at a small meteor; a double one has no such contact and flies on.
void smallMeteor(Laser& laser, rt::Instance&) { laser.destroy(); }

struct LaserContact {
    const char* what;
    std::vector<rt::KindId> (*partners)(const Laser& laser);
    void (*act)(Laser& laser, rt::Instance& partner);
};

// clang-format off
const LaserContact kLaserContacts[] = {
    {"the shields of the ships it strikes", [](const Laser& l) { return familyItStrikes(l, Family::Shield); }, shield},
    {"the repulser fields of those ships",
     [](const Laser& l) { return familyItStrikes(l, Family::RepulserCollision); }, meetField},
    {"a large meteor", [](const Laser&) { return std::vector<rt::KindId>{LargeMeteor::kKind}; }, largeMeteor},
    {"a small meteor (single lasers)",
     [](const Laser& l) { return l.twin() ? std::vector<rt::KindId>{} : std::vector<rt::KindId>{SmallMeteor::kKind}; },
     smallMeteor},
};
// clang-format on

}  // namespace

void addLaserContacts(Laser& laser) {
    for (const LaserContact& row : kLaserContacts)
        for (rt::KindId partner : row.partners(laser))
            laser.onContact(partner, [&laser, &row](rt::Instance& other) { row.act(laser, other); });
}

}  // namespace zeppik
