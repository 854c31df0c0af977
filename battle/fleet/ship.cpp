#include "battle/fleet/ship.h"

#include <algorithm>
#include <array>

#include "base/fields.h"
#include "base/pilots.h"
#include "base/real.h"
#include "battle/combat/dcannon_ring.h"
#include "battle/combat/laser.h"
#include "battle/damage/death_burst.h"
#include "battle/damage/ship_contacts.h"
#include "battle/fleet/computer_pilot.h"
#include "battle/fleet/highlight.h"
#include "battle/fleet/mothership.h"
#include "battle/fleet/press_area.h"
#include "runtime/angles.h"

namespace zeppik {

namespace {

bool tri(const Ship& s) { return s.side() == Side::Tri; }
bool cir(const Ship& s) { return s.side() == Side::Cir; }
bool cir1(const Ship& s) { return cir(s) && s.slot() == 1; }

// The ship's fields under their names in the rules, with their values at creation; the Cir
// side names its speed value apart and carries the computer's and the mothership's fields.
const Field<Ship> kFields[] = {
    {"moved", &Ship::moved},
    {"attacked", &Ship::attacked},
    {"dead", &Ship::dead},
    {"trispeed", &Ship::speedValue, 0, tri},
    {"cirspeed", &Ship::speedValue, 0, cir},
    {"tilt", &Ship::tilt},
    {"subimage", &Ship::subimage},
    {"size", &Ship::size, 1},
    {"powerdrop", &Ship::powerdrop},
    {"attacktimer", &Ship::attacktimer, 0, cir},
    {"movetimer", &Ship::movetimer, 0, cir},
    {"targetx", &Ship::targetx, 0, cir},
    {"targety", &Ship::targety, 0, cir},
    {"destroyed", &Ship::destroyed, 0, cir1},
    {"explosioncounter", &Ship::explosioncounter, 0, cir1},
    {"mshipadd", &Ship::mshipadd, 0, cir1},
};

}  // namespace

Ship::Ship(Side side, int slot) : GameObject(kindOf(side, slot)), side_(side), slot_(slot) { addShipContacts(*this); }

// Which ships a ship count keeps: 1 keeps ship 3; 2 ships 2 and 4; 3 ships 1, 3 and 5;
// 4 all but ship 3; 5 all. The same slots on both sides.
bool Ship::hiddenByShipCount() const {
    switch (g().ShipCount) {
        case 1: return slot_ != 3;
        case 2: return slot_ != 2 && slot_ != 4;
        case 3: return slot_ == 2 || slot_ == 4;
        case 4: return slot_ == 3;
        default: return false;
    }
}

void Ship::onCreate() {
    rt::Random& random = world().random();
    globals().moveto = 0;
    globals().select = 0;
    startFields<Ship>(*this, kFields);
    world().create<PressArea>(x, y, side_, slot_);
    subimage = random.whole(0, 6);
    setAlarm(kAnimationAlarm, 1);
    if (const char* name = pilotSprite(pilot())) sprite = &world().sprite(name);
    // The runtime's own frame counter of the sprite; the drawing shows subimage.
    image = random.whole(1, 8) % 8;
    imageSpeed = 0.2;

    if (side_ == Side::Cir) computer_pilot::start(*this);

    role_ = mothership::roleFor(*this);
    if (role_) role_->create(*this);
    if (!(role_ && role_->keptWhateverTheShipCount()) && hiddenByShipCount()) {
        dead = 1;
        alpha = 0;
    }
    if (alpha == 1 && role_) role_->kept(*this);
}

void Ship::halt() {
    setHspeed(0);
    setVspeed(0);
    speedValue = 0;
}

void Ship::steerAndArrive() {
    const GameState& s = g();
    ShipGlobals& mine = globals();
    rt::Instance* marker = world().first(familyKind(Family::MoveTo, side_, slot_));
    const bool turnBased = s.GameType == 1;
    if (marker && (!turnBased || (s.movement(side_) == 1 && mine.moveto == 1)))
        setMotion(rt::pointDirection(marker->x - x, marker->y - y), speedValue);
    // A computer-flown ship in turn-based play is stopped by its marker instead.
    const bool testsOwnArrival = !turnBased || !computerFlown();
    const bool needsFlag = turnBased || side_ == Side::Cir;
    if (marker && testsOwnArrival && (!needsFlag || mine.moveto == 1) && world().containsPoint(*marker, x, y)) {
        halt();
        moved = 1;
        attacked = 0;
        mine.moveto = 0;
        marker->destroy();
        if (role_) role_->arrived(*this);
    }
}

void Ship::onStep() {
    const GameState& s = g();
    // Tilt, speed and scale move in whole steps, so they land on their bounds exactly.
    if (hspeed() > 0) tilt = std::max(counted(tilt - 0.1, 10), -10.0);
    else if (hspeed() < 0) tilt = std::min(counted(tilt + 0.1, 10), 10.0);

    speedValue = std::min(counted(speedValue + 0.05, 20), 2.0);
    if (s.victory == 1) speedValue = 0;

    if (alpha == 0) {
        if (dead == 0) world().create<DeathBurst>(x, y, side_);
        moved = attacked = dead = 1;
    }

    steerAndArrive();
    if (s.GameType == 1) keepHighlight();
    if (computerFlown() && s.GameType == 1) computer_pilot::turn(*this);
    if (s.GameType == 2 && side_ == Side::Tri && s.outcome()) halt();

    // The closing sequence: the Tri fleet drifts down once the mothership has gone.
    if (side_ == Side::Tri && closingSequenceRuns(*this)) setVspeed(1);

    size = xscale;
    if (globals().Shrink == 1) xscale = std::max(counted(xscale - 0.01, 100), 0.5);
    if (globals().Grow == 1) xscale = std::min(counted(xscale + 0.01, 100), 1.5);
    yscale = xscale;

    if (globals().Boost == 1 && !world().exists(BoostGlow::kindOf(side_, slot_)))
        world().create<BoostGlow>(x, y, side_, slot_);
    if (role_) role_->endOfStep(*this);
}

// In the phase of its side, a ship that may still act carries its highlight.
void Ship::keepHighlight() {
    const GameState& s = g();
    int mayAct = -1;
    if (s.movement(side_) == 1) mayAct = moved == 0;
    else if (s.attack(side_) == 1) mayAct = attacked == 0;
    if (mayAct < 0) return;
    const rt::KindId kind = Highlight::kindOf(side_, slot_);
    if (mayAct == 1 && !world().exists(kind)) world().create<Highlight>(x, y, side_, slot_);
    if (mayAct == 0) world().each(kind, [](rt::Instance& h) { h.destroy(); });
}

// One laser from the ship: the double one 2 px right of and below it.
void Ship::fire() {
    const bool twin = globals().DCannon == 1;
    LaserKind kind = twin ? LaserKind::DTri : LaserKind::Tri;
    if (side_ == Side::Cir) kind = twin ? LaserKind::DCir : LaserKind::Cir;
    world().create<Laser>(twin ? x + 2 : x, twin ? y + 2 : y, kind);
}

// The shot armed by the press box. Turn-based it is the ship's one shot of the attack
// phase; in real time it fires one laser for each touch held when it goes off.
void Ship::shoot() {
    const GameState& s = g();
    if (s.GameType == 1) {
        if (s.attack(side_) != 1 || attacked != 0) return;
        attacked = 1;
        moved = 0;
        fire();
        return;
    }
    for (int slot = 0; slot < rt::kTouchSlots; ++slot)
        if (world().touch(slot).held) fire();
}

void Ship::onAlarm(int n) {
    if (n == kFireAlarm) shoot();
    if (side_ == Side::Cir && n == kComputerMoveAlarm) computer_pilot::realTimeMove(*this);
    if (side_ == Side::Cir && n == kComputerShotAlarm) computer_pilot::realTimeShot(*this);
    if (n == kRingAlarm) {
        world().create<DCannonRing>(x, y, side_, slot_);
        if (alpha > 0.5) setAlarm(kRingAlarm, 200);
    }
    if (role_) role_->onAlarm(*this, n);
    if (n == kAnimationAlarm) {
        subimage = (subimage + 1) % 8;
        setAlarm(kAnimationAlarm, 5);
    }
}

void Ship::onDraw(rt::Canvas& canvas) {
    if (dead == 0 && sprite) canvas.sprite(*sprite, subimage, x, y, size, size, tilt, rt::kWhite, 1);
}

void Ship::traceFields(rt::FieldList& out) const { zeppik::traceFields<Ship>(*this, kFields, out); }

}  // namespace zeppik
