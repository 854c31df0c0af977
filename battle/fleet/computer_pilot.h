#pragma once

namespace zeppik {

class Ship;

// The computer's flying of a Cir ship while no second player flies the fleet. Turn-based it
// fires when the dial shows the ship's attack tick and moves when it shows its move tick,
// each once a phase; in real time two random timers of the ship (alarm 1 moves, alarm 2
// fires) keep it acting until the ship is gone or the match is over.
namespace computer_pilot {

// At the ship's creation: the dial ticks from the difficulty's pools, and in real time the
// first firing of both timers.
void start(Ship& ship);
// Every turn-based step of the ship while the computer flies it.
void turn(Ship& ship);
// The real-time timers.
void realTimeMove(Ship& ship);
void realTimeShot(Ship& ship);
// The computer's lasers from the ship: double ones 2 px right of and below it.
void fire(Ship& ship);

}  // namespace computer_pilot
}  // namespace zeppik
