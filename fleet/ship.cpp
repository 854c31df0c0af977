#include "fleet/ship.h"

#include <algorithm>
#include <span>

#include "combat/explosions.h"
#include "combat/laser.h"
#include "fleet/cir_move_marker.h"
#include "fleet/computer_rule.h"
#include "fleet/computer_timing.h"
#include "flow/levels.h"
#include "flow/phase_clock.h"
#include "damage/death_burst.h"
#include "damage/kill_path.h"
#include "fleet/press_area.h"
#include "base/pilots.h"
#include "runtime/angles.h"

namespace zeppik {

Ship::Ship(Side side, int slot) : GameObject(kindOf(side, slot)), side_(side), slot_(slot) {
    // Each ship takes the lasers of the other side and the reflected ones; no ship reacts
    // to its own side's shots.
    static constexpr LaserKind kTriTakes[] = {LaserKind::AID, LaserKind::AI, LaserKind::Cir,
                                              LaserKind::DCir, LaserKind::R, LaserKind::DR};
    static constexpr LaserKind kCirTakes[] = {LaserKind::Tri, LaserKind::DTri, LaserKind::R, LaserKind::DR};
    const std::span<const LaserKind> deadly = side == Side::Tri ? std::span<const LaserKind>(kTriTakes)
                                                                : std::span<const LaserKind>(kCirTakes);
    for (LaserKind k : deadly) onContact(Laser::kindOf(k), [this](rt::Instance&) { laserHit(); });
    // A white explosion ends inside its own creation, so this never meets a live one.
    onContact(Explosion::kKind, [this](rt::Instance&) { killPath(*this); });
}

// A running repulser timer makes the ship ignore lasers altogether.
void Ship::laserHit() {
    if (globals().RepulserTimer > 0) return;
    killPath(*this);
}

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
    GameState& s = g();
    rt::Random& random = world().random();
    globals().moveto = 0;
    globals().select = 0;
    speedValue = 0;
    moved = attacked = dead = 0;
    world().create<PressArea>(x, y, side_, slot_);
    subimage = random.whole(0, 6);
    setAlarm(8, 1);
    tilt = 0;
    if (const char* name = pilotSprite(pilot())) sprite = &world().sprite(name);
    // The runtime's own frame counter of the sprite; the drawing shows subimage.
    image = random.whole(1, 8) % 8;
    imageSpeed = 0.2;

    if (side_ == Side::Cir) {
        attacktimer = random.pick(attackPool(s.Difficulty));
        movetimer = random.pick(movePool(s.Difficulty));
        if (s.GameType == 2) {
            setAlarm(1, random.real(1, 500));
            setAlarm(2, random.real(1, 500));
        }
        if (slot_ == 1) destroyed = explosioncounter = mshipadd = 0;
    }

    if (s.Level[21] == 1 && side_ == Side::Cir) {
        if (slot_ == 1) {
            xscale = yscale = 3;
            globals().DCannon = 1;
        } else {
            dead = 1;  // the escorts wait to be launched by the mothership
            alpha = 0;
        }
        return;
    }
    if (hiddenByShipCount()) {
        dead = 1;
        alpha = 0;
    }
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
    const int movement = side_ == Side::Tri ? s.Player1Movement : s.Player2Movement;
    if (marker && (!turnBased || (movement == 1 && mine.moveto == 1)))
        setMotion(rt::pointDirection(marker->x - x, marker->y - y), speedValue);
    // A computer-flown ship in turn-based play is stopped by its marker instead.
    const bool testsOwnArrival = side_ == Side::Tri || !turnBased || s.TwoPlayer == 1;
    const bool needsFlag = turnBased || side_ == Side::Cir;
    if (marker && testsOwnArrival && (!needsFlag || mine.moveto == 1) && world().containsPoint(*marker, x, y)) {
        halt();
        moved = 1;
        attacked = 0;
        mine.moveto = 0;
        marker->destroy();
    }
}

void Ship::onStep() {
    const GameState& s = g();
    if (hspeed() > 0) tilt = std::max(tilt - 0.1, -10.0);
    else if (hspeed() < 0) tilt = std::min(tilt + 0.1, 10.0);

    speedValue = std::min(speedValue + 0.05, 2.0);
    if (s.victory == 1) speedValue = 0;

    if (alpha == 0) {
        if (dead == 0) world().create<DeathBurst>(x, y, side_);
        moved = attacked = dead = 1;
    }

    steerAndArrive();
    if (side_ == Side::Cir && s.TwoPlayer == 0 && s.GameType == 1) computerOrders();
    if (s.GameType == 2 && side_ == Side::Tri && (s.victory == 1 || s.defeat == 1)) halt();

    // The closing sequence: the Tri fleet drifts down once the mothership has gone.
    if (side_ == Side::Tri && s.Credits == 1) {
        const rt::Instance* mothership = world().first(kindOf(Side::Cir, 1));
        if (mothership && mothership->alpha == 0) setVspeed(1);
    }

    size = xscale;
    if (globals().Shrink == 1) xscale = std::max(xscale - 0.01, 0.5);
    if (globals().Grow == 1) xscale = std::min(xscale + 0.01, 1.5);
    yscale = xscale;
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
        const int attack = side_ == Side::Tri ? s.Player1Attack : s.Player2Attack;
        if (attack != 1 || attacked != 0) return;
        attacked = 1;
        moved = 0;
        fire();
        return;
    }
    for (int slot = 0; slot < rt::kTouchSlots; ++slot)
        if (world().touch(slot).held) fire();
}

void Ship::fireLikeTheComputer() {
    if (globals().DCannon == 1) world().create<Laser>(x + 2, y + 2, LaserKind::AID);
    else world().create<Laser>(x, y, LaserKind::AI);
}

// Turn-based, the computer fires when the dial shows its attack tick and moves when it
// shows its move tick, each once a phase, drawing its next tick afresh.
void Ship::computerOrders() {
    const GameState& s = g();
    const PhaseClock* clock = world().first<PhaseClock>(PhaseClock::kKind);
    if (!clock) return;
    if (clock->timer == attacktimer && s.Player2Attack == 1 && attacked == 0) {
        attacktimer = world().random().pick(attackPool(s.Difficulty));
        attacked = 1;
        moved = 0;
        fireLikeTheComputer();
    }
    ShipGlobals& mine = globals();
    if (clock->timer == movetimer && s.Player2Movement == 1 && mine.moveto == 0 && moved == 0) {
        movetimer = world().random().pick(movePool(s.Difficulty));
        moved = 1;
        mine.moveto = 1;
        targetx = targety = 0;
        const Target t = AIMovementCir(slot_, x, y, currentLevel(s), world().random());
        targetx = t.x;
        targety = t.y;
        world().create<CirMoveMarker>(targetx, targety, slot_);
        mine.select = 0;
    }
}

// Real time: each cycle ends for good once the ship is gone, the match is over or a
// second player flies the fleet.
static bool computerMayAct(const Ship& ship) {
    const GameState& s = ship.g();
    return s.victory == 0 && s.defeat == 0 && s.TwoPlayer == 0 && ship.alpha > 0.5;
}

void Ship::realTimeShot() {
    if (!computerMayAct(*this)) return;
    fireLikeTheComputer();
    setAlarm(2, world().random().real(100, 400));
}

void Ship::realTimeMove() {
    if (!computerMayAct(*this)) return;
    rt::Random& r = world().random();
    globals().moveto = 1;
    targetx = std::clamp(x + r.real(-200, 200), 0.0, 1200.0);
    targety = std::clamp(y + r.real(-200, 200), 0.0, 700.0);
    world().each(familyKind(Family::MoveTo, side_, slot_), [](rt::Instance& m) { m.destroy(); });
    world().create<CirMoveMarker>(targetx, targety, slot_);
    setAlarm(1, r.real(100, 500));
}

void Ship::onAlarm(int n) {
    if (n == 0) shoot();
    if (side_ == Side::Cir && n == 1) realTimeMove();
    if (side_ == Side::Cir && n == 2) realTimeShot();
    if (n == 8) {
        subimage = (subimage + 1) % 8;
        setAlarm(8, 5);
    }
}

void Ship::onDraw(rt::Canvas& canvas) {
    if (dead == 0 && sprite) canvas.sprite(*sprite, subimage, x, y, size, size, tilt, rt::kWhite, 1);
}

void Ship::traceFields(rt::FieldList& out) const {
    auto put = [&out](const char* name, double v) { out.emplace_back(name, v); };
    put("moved", moved);
    put("attacked", attacked);
    put("dead", dead);
    put(side_ == Side::Tri ? "trispeed" : "cirspeed", speedValue);
    put("tilt", tilt);
    put("subimage", subimage);
    put("size", size);
    put("powerdrop", powerdrop);
    if (side_ == Side::Cir) {
        put("attacktimer", attacktimer);
        put("movetimer", movetimer);
        put("targetx", targetx);
        put("targety", targety);
    }
    if (side_ == Side::Cir && slot_ == 1) {
        put("destroyed", destroyed);
        put("explosioncounter", explosioncounter);
        put("mshipadd", mshipadd);
    }
}

}  // namespace zeppik
