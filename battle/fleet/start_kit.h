#pragma once
#include <memory>

#include "battle/fleet/ship_role.h"

namespace zeppik {

// The part of the Tri ships in level 21: those that stay start with power-ups, the richer
// the fewer they are.
std::unique_ptr<ShipRole> startKit();

}  // namespace zeppik
