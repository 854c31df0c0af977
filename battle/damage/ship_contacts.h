#pragma once

namespace zeppik {

class Ship;

// Gives a ship every contact it has, from one ordered table: for a ship touching several
// partners in one frame, the table's order is the order its handlers run in, so the first
// row that reaches a living ship decides how it dies.
void addShipContacts(Ship& ship);

}  // namespace zeppik
