#pragma once
#include <cstdint>
#include <optional>

#include "base/powerup_kinds.h"
#include "base/sounds.h"

namespace zeppik {

class PowerUp;
class Ship;

// Everything about one power-up kind but its name (base/powerup_kinds.h): what collecting it
// does and sounds like, whether the mothership takes it, and how its caption looks. The
// pickup and the caption both read their kind's row.
struct PowerUpRow {
    PowerUpKind kind;
    Snd sound;
    std::optional<Snd> secondSound;  // started in the same frame (the double cannon's two)
    bool mothershipTakes;
    void (*effect)(Ship& collector, PowerUp& pickup);
    const char* caption;  // its text
    std::uint32_t color;
    double offset;        // the text starts this far left of the collector
    std::uint32_t halo;   // the rim round its letters, standing 3:1 or more against them
};

const PowerUpRow& powerUpRow(PowerUpKind kind);

}  // namespace zeppik
