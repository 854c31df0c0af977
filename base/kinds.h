#pragma once
#include <string>

#include "base/game_state.h"
#include "runtime/kind.h"

namespace zeppik {

// Kinds of the per-ship families: "obj_Tri3" + suffix, e.g. shipKind(Side::Cir, 4, "Shield")
// is obj_Cir4Shield.
inline rt::KindId shipKind(Side side, int slot, const std::string& suffix = "") {
    return rt::kindNamed(std::string(side == Side::Tri ? "obj_Tri" : "obj_Cir") + std::to_string(slot) + suffix);
}

inline const char* sideName(Side side) { return side == Side::Tri ? "Tri" : "Cir"; }

}  // namespace zeppik
