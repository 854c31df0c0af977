#pragma once
#include <memory>

#include "battle/fleet/ship_role.h"

namespace rt {
class World;
}

namespace zeppik {

struct GameState;
class GameObject;
class Ship;

// Level 21. obj_Cir1 is the mothership: three times a ship's size, with the double cannon
// and a strong shield, three double lasers a volley, and destroyed escorts sent back into
// the battle from its own position. Its killing hit only marks it (`destroyed`), which wins
// the level; ten final blasts then end it, and its escorts vanish with it.
namespace mothership {

inline constexpr int kEndAlarm = 3;
inline constexpr double kScale = 3;
inline constexpr double kShieldScale = 4;

// The part obj_Cir1 plays in level 21, the part of obj_Cir2 to obj_Cir5 and of the Tri ships
// there; none in any other level. Made at the ship's creation.
std::unique_ptr<ShipRole> roleFor(const Ship& ship);

// Its shield's starting health by difficulty (before the real-time rule of every Cir ship
// 1's shield).
double shieldHealth(const GameState& g);

// The killing hit has marked it; the phase clock turns that into victory.
bool destroyed(const rt::World& world);
// The dispatcher's start of its end once level 21 is won, from its alarm: the final blasts
// from the next frame.
void beginEnd(rt::World& world);
// After its last blast it is invisible: the closing sequence runs while the credits are on.
bool gone(const rt::World& world);

}  // namespace mothership

// Whether the closing sequence of the campaign runs: level 21 has been won (the credits are
// on) and the mothership has turned invisible after its final blasts. The Tri fleet, the
// planet and the moon drift down while it runs.
bool closingSequenceRuns(const GameObject& from);

}  // namespace zeppik
