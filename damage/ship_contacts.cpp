#include "damage/ship_contacts.h"

#include <vector>

#include "combat/explosions.h"
#include "combat/laser.h"
#include "combat/meteor.h"
#include "damage/kill_path.h"
#include "fleet/ship.h"

namespace zeppik {

namespace {

using Partners = std::vector<rt::KindId>;

// One row: the partner kinds a ship of that side and slot touches, the guard that must hold
// (none: always), and what the contact does.
struct ShipContact {
    const char* what;
    Partners (*partners)(const Ship& ship);
    bool (*guard)(const Ship& ship, const rt::Instance& partner);
    void (*act)(Ship& ship, rt::Instance& partner);
};

Partners lasersThatStrike(const Ship& ship) {
    // No ship reacts to its own side's shots; both sides take the reflected ones.
    using K = LaserKind;
    const std::vector<K> kinds = ship.side() == Side::Tri ? std::vector<K>{K::AID, K::AI, K::Cir, K::DCir, K::R, K::DR}
                                                          : std::vector<K>{K::Tri, K::DTri, K::R, K::DR};
    Partners out;
    for (K k : kinds) out.push_back(Laser::kindOf(k));
    return out;
}

Partners whiteExplosion(const Ship&) { return {Explosion::kKind}; }
Partners smallMeteor(const Ship&) { return {SmallMeteor::kKind}; }
Partners largeMeteor(const Ship&) { return {LargeMeteor::kKind}; }

// A running repulser timer makes the ship ignore lasers altogether.
bool notImmune(const Ship& ship, const rt::Instance&) { return ship.globals().RepulserTimer <= 0; }
// A grown ship breaks small meteors unharmed (the meteor's own handler breaks it).
bool notGrown(const Ship& ship, const rt::Instance&) { return ship.globals().Grow <= 0.5; }

void kill(Ship& ship, rt::Instance&) { killPath(ship); }

// clang-format off
const ShipContact kShipContacts[] = {
    {"lasers of the other side and reflected lasers", lasersThatStrike, notImmune, kill},
    {"small meteors",                                 smallMeteor,      notGrown,  kill},
    {"large meteors, whatever the ship's flags",      largeMeteor,      nullptr,   kill},
    // A white explosion ends inside its own creation, so this never meets a live one.
    {"the white explosion",                           whiteExplosion,   nullptr,   kill},
};
// clang-format on

}  // namespace

void addShipContacts(Ship& ship) {
    for (const ShipContact& row : kShipContacts)
        for (rt::KindId partner : row.partners(ship))
            ship.onContact(partner, [&ship, &row](rt::Instance& other) {
                if (!row.guard || row.guard(ship, other)) row.act(ship, other);
            });
}

}  // namespace zeppik
