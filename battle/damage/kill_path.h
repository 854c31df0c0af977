#pragma once

namespace zeppik {

class Ship;

// What every killing contact does to a living ship: the explosion sound, one power-up
// when pickups are on, the death signal and the burst in its pilot's colours. The
// mothership is marked destroyed instead and stays visible; a dead ship is left alone.
void killPath(Ship& ship);

}  // namespace zeppik
