#include "battle/fleet/mothership.h"

#include <algorithm>

#include "battle/combat/explosions.h"
#include "battle/combat/laser.h"
#include "battle/combat/shield.h"
#include "battle/fleet/ship.h"
#include "battle/fleet/start_kit.h"

namespace zeppik::mothership {

namespace {

Ship* theMothership(const rt::World& world) { return world.first<Ship>(shipKind(Side::Cir, 1)); }

void extraLasers(Ship& ship) {
    for (int i = 0; i < 2; ++i) ship.world().create<Laser>(ship.x + 2, ship.y + 2, LaserKind::AID);
}

class Mothership final : public ShipRole {
public:
    void create(Ship& ship) override {
        ship.xscale = ship.yscale = kScale;
        ship.globals().DCannon = 1;
        ship.world().create<Shield>(ship.x, ship.y, Side::Cir, 1);
    }
    bool keptWhateverTheShipCount() const override { return true; }

    // A volley is three double lasers: two more before its own on the dial, and one more
    // escort may come back.
    void beforeDialShot(Ship& ship) override {
        ship.mshipadd = 0;
        extraLasers(ship);
    }
    void afterRealTimeShot(Ship& ship) override { extraLasers(ship); }
    int moveTickAfterAMove() const override { return 5; }
    void arrived(Ship& ship) override { ship.mshipadd = 0; }

    // Once per reset of mshipadd the lowest-numbered destroyed escort comes back at its place.
    void endOfStep(Ship& ship) override {
        if (ship.mshipadd != 0) return;
        ship.mshipadd = 1;
        for (int slot = 2; slot <= kShipsPerSide; ++slot) {
            Ship* escort = ship.world().first<Ship>(shipKind(Side::Cir, slot));
            if (!escort || escort->dead != 1) continue;
            escort->x = ship.x;
            escort->y = ship.y;
            escort->alpha = 1;
            escort->dead = 0;
            escort->moved = 0;
            escort->movetimer = 7;
            escort->globals().moveto = 0;
            return;
        }
    }

    // Ten blasts 1 to 50 frames apart; the tenth turns it invisible and starts the credits
    // music. The alarm fires once more after it and finds it gone.
    void onAlarm(Ship& ship, int n) override {
        if (n != kEndAlarm || ship.alpha != 1) return;
        ship.world().create<MSExplosion>(ship.x, ship.y);
        ship.setAlarm(kEndAlarm, ship.world().random().real(1, 50));
        ++ship.explosioncounter;
        if (ship.explosioncounter >= 10) {
            if (ship.g().Music == 1) ship.loop(Snd::Credits);
            ship.alpha = 0;
        }
    }

    bool isMothership() const override { return true; }
};

class Escort final : public ShipRole {
public:
    // It waits, destroyed, for the mothership to send it out.
    void create(Ship& ship) override {
        ship.dead = 1;
        ship.alpha = 0;
    }
    int moveTickAfterAMove() const override { return 8; }
    // It vanishes with the mothership.
    void endOfStep(Ship& ship) override {
        if (const Ship* m = theMothership(ship.world()); m && m->alpha == 0) ship.alpha = 0;
    }
};

}  // namespace

std::unique_ptr<ShipRole> roleFor(const Ship& ship) {
    if (ship.g().Level[21] != 1) return nullptr;
    if (ship.side() == Side::Tri) return startKit();
    if (ship.slot() == 1) return std::make_unique<Mothership>();
    return std::make_unique<Escort>();
}

double shieldHealth(const GameState& g) {
    static constexpr double kByDifficulty[] = {6, 8, 10};  // Easy, Normal, Hard
    return kByDifficulty[std::clamp(g.Difficulty, 1, 3) - 1];
}

bool destroyed(const rt::World& world) {
    const Ship* m = theMothership(world);
    return m && m->destroyed == 1;
}

void beginEnd(rt::World& world) {
    // The dispatcher calls this from its own alarm, and it is built before the fleets, so the
    // mothership's alarms still count down once in this frame: 2 makes the first blast come
    // in the next frame.
    if (Ship* m = theMothership(world)) m->setAlarm(kEndAlarm, 2);
}

bool gone(const rt::World& world) {
    const Ship* m = theMothership(world);
    return m && m->alpha == 0;
}

}  // namespace zeppik::mothership

namespace zeppik {

bool closingSequenceRuns(const GameObject& from) { return from.g().Credits == 1 && mothership::gone(from.world()); }

}  // namespace zeppik
