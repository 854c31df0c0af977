#pragma once

namespace zeppik {

class Laser;

// Gives a laser its own contacts from one ordered table. A laser has none for ships: the
// ships decide their own fate, and one shot can pass through a line of them.
void addLaserContacts(Laser& laser);

}  // namespace zeppik
