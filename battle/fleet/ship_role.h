#pragma once

namespace zeppik {

class Ship;

// A part a ship plays in one level only: in level 21 Cir ship 1 is the mothership, the other
// Cir ships its escorts, and the Tri ships start with power-ups. The ship calls it at the
// points where that part differs from an ordinary ship; every hook does nothing unless the
// part says otherwise.
class ShipRole {
public:
    virtual ~ShipRole() = default;
    // At the end of the ship's creation; the ship count does not hide a ship whose part says so.
    virtual void create(Ship&) {}
    virtual bool keptWhateverTheShipCount() const { return false; }
    // Last in the creation of a ship the ship count keeps.
    virtual void kept(Ship&) {}
    // The turn-based computer's shot and move on the dial.
    virtual void beforeDialShot(Ship&) {}
    // The move tick after a move, when it is fixed rather than drawn (0: drawn).
    virtual int moveTickAfterAMove() const { return 0; }
    // The computer's real-time shot.
    virtual void afterRealTimeShot(Ship&) {}
    // The ship's own arrival test ended a move.
    virtual void arrived(Ship&) {}
    // At the end of every step of the ship.
    virtual void endOfStep(Ship&) {}
    virtual void onAlarm(Ship&, int) {}
    // The mothership: a killing contact only marks it, and it stays until its end.
    virtual bool isMothership() const { return false; }
};

}  // namespace zeppik
