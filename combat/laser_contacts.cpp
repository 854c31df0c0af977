#include "combat/laser_contacts.h"

#include <array>
#include <vector>

#include "combat/laser.h"
#include "combat/meteor.h"
#include "combat/powerup.h"

namespace zeppik {

namespace {

// The power-up a laser drops at a large meteor, by its roll 1 to 7.
constexpr std::array<PowerUpKind, kPowerUpKinds> kMeteorDrops{
    PowerUpKind::DCannon, PowerUpKind::Shield, PowerUpKind::Boost,     PowerUpKind::Shrink,
    PowerUpKind::Grow,    PowerUpKind::Invincibility, PowerUpKind::Shockwave};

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

// A single laser ends at a small meteor; a double one flies on through it.
void smallMeteor(Laser& laser, rt::Instance&) {
    if (!laser.twin()) laser.destroy();
}

struct LaserContact {
    const char* what;
    std::vector<rt::KindId> (*partners)(const Laser& laser);
    void (*act)(Laser& laser, rt::Instance& partner);
};

// clang-format off
const LaserContact kLaserContacts[] = {
    {"a large meteor", [](const Laser&) { return std::vector<rt::KindId>{LargeMeteor::kKind}; }, largeMeteor},
    {"a small meteor", [](const Laser&) { return std::vector<rt::KindId>{SmallMeteor::kKind}; }, smallMeteor},
};
// clang-format on

}  // namespace

void addLaserContacts(Laser& laser) {
    for (const LaserContact& row : kLaserContacts)
        for (rt::KindId partner : row.partners(laser))
            laser.onContact(partner, [&laser, &row](rt::Instance& other) { row.act(laser, other); });
}

}  // namespace zeppik
