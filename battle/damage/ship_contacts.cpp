#include "battle/damage/ship_contacts.h"

#include <vector>

#include "base/real.h"
#include "battle/combat/explosions.h"
#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/shield.h"
#include "battle/combat/shockwave.h"
#include "battle/damage/kill_path.h"
#include "battle/fleet/ship.h"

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

// No ship reacts to its own side's shots; both sides take the reflected ones.
Partners lasersThatStrike(const Ship& ship) {
    Partners out;
    for (int k = 0; k < kLaserKinds; ++k)
        if (Laser::strikes(LaserKind(k), ship.side())) out.push_back(Laser::kindOf(LaserKind(k)));
    return out;
}

Partners whiteExplosion(const Ship&) { return {Explosion::kKind}; }
Partners smallMeteor(const Ship&) { return {SmallMeteor::kKind}; }
Partners largeMeteor(const Ship&) { return {LargeMeteor::kKind}; }
Partners enemyShockwave(const Ship& ship) { return {Shockwave::kindOf(ship.side() == Side::Tri ? Side::Cir : Side::Tri)}; }
// Only the Tri ships touch Cir ship 1's shield, the mothership's in level 21.
Partners mothershipShield(const Ship& ship) {
    if (ship.side() == Side::Cir) return {};
    return {Shield::kindOf(Side::Cir, 1)};
}
Partners enemyShips(const Ship& ship) {
    Partners out;
    const Side enemy = ship.side() == Side::Tri ? Side::Cir : Side::Tri;
    for (int slot = 1; slot <= kShipsPerSide; ++slot) out.push_back(shipKind(enemy, slot));
    return out;
}

// A running repulser timer makes the ship ignore lasers altogether.
bool notImmune(const Ship& ship, const rt::Instance&) { return ship.globals().RepulserTimer <= 0; }
// A grown ship breaks small meteors unharmed (the meteor's own handler breaks it).
bool notGrown(const Ship& ship, const rt::Instance&) { return ship.globals().Grow <= 0.5; }

void kill(Ship& ship, rt::Instance&) { killPath(ship); }

// Level 21, while the mothership is shown: a living Tri ship dies silently on its shield and
// takes a point off it. Otherwise, and for a ship that is still alive after that, the kill path.
void touchMothershipShield(Ship& ship, rt::Instance& partner) {
    const Ship* mothership = ship.world().first<Ship>(shipKind(Side::Cir, 1));
    if (mothership && mothership->isMothership() && mothership->alpha == 1 && ship.alpha == 1) {
        ship.alpha = 0;
        rt::as<Shield>(partner).hit(1);
    }
    killPath(ship);
}

// The mothership's own ram handlers do nothing; a Tri ship that rams it loses by its own.
bool mayRam(const Ship& ship, const rt::Instance& partner) {
    if (ship.isMothership()) return false;
    return partner.alpha != 0 && ship.alpha != 0;
}

// A ram is decided by scale: the smaller ship is destroyed, both at equal scales, with one
// explosion sound and no drop or burst (the death-burst objects show it).
void ram(Ship& ship, rt::Instance& partner) {
    ship.sound(Snd::Explosion);
    const double mine = ship.xscale, theirs = partner.xscale;
    if (!above(theirs, mine)) partner.alpha = 0;
    if (!above(mine, theirs)) ship.alpha = 0;
}

// clang-format off
const ShipContact kShipContacts[] = {
    {"lasers of the other side and reflected lasers", lasersThatStrike, notImmune, kill},
    {"small meteors",                                 smallMeteor,      notGrown,  kill},
    {"large meteors, whatever the ship's flags",      largeMeteor,      nullptr,   kill},
    {"the other side's shockwave",                    enemyShockwave,   nullptr,   kill},
    {"Cir ship 1's shield",                           mothershipShield, nullptr,   touchMothershipShield},
    {"the other side's ships",                        enemyShips,       mayRam,    ram},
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
