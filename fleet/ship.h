#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// The ten ships obj_Tri1 .. obj_Cir5, one family: each names its own companions and
// per-ship globals by its side and slot. Opacity is the life flag (1 alive, 0 destroyed);
// a destroyed ship stays, invisible, until the match reset.
class Ship final : public GameObject {
public:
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
    // The mothership is obj_Cir1 in level 21.
    bool isMothership() const { return side_ == Side::Cir && slot_ == 1 && g().Level[21] == 1; }
    int pilot() const { return side_ == Side::Tri ? g().Player1Character : g().Player2Character; }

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
    void fireLikeTheComputer();
    void computerOrders();
    void realTimeMove();
    void realTimeShot();
    void laserHit();
    void steerAndArrive();
    void halt();

    Side side_;
    int slot_;
};

}  // namespace zeppik
