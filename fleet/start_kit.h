#pragma once

namespace zeppik {

class Ship;

// Level 21: the Tri ships that stay start with power-ups, the richer the fewer they are.
// Nothing for any other ship or level.
void giveStartKit(Ship& ship);

}  // namespace zeppik
