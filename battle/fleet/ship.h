#pragma once
#include <memory>

#include "base/game.h"
#include "base/kinds.h"
#include "battle/fleet/ship_role.h"

namespace zeppik {

// The ten ships obj_Tri1 .. obj_Cir5, one family: each names its own companions and
// per-ship globals by its side and slot. Opacity is the life flag (1 alive, 0 destroyed);
// a destroyed ship stays, invisible, until the match reset.
class Ship final : public GameObject {
public:
    // The ship's alarms.
    static constexpr int kFireAlarm = 0;          // the shot its press box arms
    static constexpr int kComputerMoveAlarm = 1;  // the computer's real-time move
    static constexpr int kComputerShotAlarm = 2;  // the computer's real-time shot
    static constexpr int kRingAlarm = 4;          // the double-cannon ring pulse
    static constexpr int kAnimationAlarm = 8;

    Ship(Side side, int slot);
    static rt::KindId kindOf(Side side, int slot) { return shipKind(side, slot); }

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw(rt::Canvas& canvas) override;
    void traceFields(rt::FieldList& out) const override;

    Side side() const { return side_; }
    int slot() const { return slot_; }
    ShipGlobals& globals() const { return g().ship(side_, slot_); }
    bool living() const { return alpha != 0; }
    // The part it plays in this level, if any (the mothership and its escorts in level 21).
    ShipRole* role() const { return role_.get(); }
    bool isMothership() const { return role_ && role_->isMothership(); }
    int pilot() const { return g().pilot(side_); }
    // Flown by the computer: a Cir ship while no second player plays.
    bool computerFlown() const { return side_ == Side::Cir && g().TwoPlayer == 0; }

    int moved = 0;
    int attacked = 0;
    int dead = 0;
    double speedValue = 0;  // trispeed / cirspeed: how fast it steers to its move marker
    double tilt = 0;
    int subimage = 0;
    double size = 1;        // the drawn scale, one frame behind the collision scale
    int powerdrop = 0;      // the kill path's drop roll
    // The Cir side's computer timing and move target.
    int attacktimer = 0, movetimer = 0;
    double targetx = 0, targety = 0;
    // Cir ship 1 as the mothership.
    int destroyed = 0, explosioncounter = 0, mshipadd = 0;

private:
    bool hiddenByShipCount() const;
    void shoot();
    void fire();
    void steerAndArrive();
    void keepHighlight();
    void halt();

    Side side_;
    int slot_;
    std::unique_ptr<ShipRole> role_;
};

// Calls f for each of the ten ships, Tri 1 to 5 then Cir 1 to 5.
template <class F>
void eachShip(rt::World& world, F&& f) {
    eachSlot([&](Side side, int slot) {
        world.each(Ship::kindOf(side, slot), [&](rt::Instance& i) { f(rt::as<Ship>(i)); });
    });
}

}  // namespace zeppik
