#pragma once
#include "base/game.h"

namespace zeppik {

// Two values the match flow keeps that the battle reads, where the rules keep them.

// The battle-built flag: the level catalogue obj_LevelSelect is at opacity 1 while a level
// card is due or showing and at 0 once the level is built; false with no catalogue.
bool battleBuilt(const rt::World& world);

// The phase clock obj_Timer as the battle sees it: its dial value, shown from 9 down to 1,
// which the computer's ships compare with their move and attack ticks. The match flow's
// clock is made on it.
class PhaseDial : public GameObject {
public:
    using GameObject::GameObject;
    int timer{};  // given by the clock's creation
};

// The level's phase clock; none outside a built level.
const PhaseDial* phaseDial(const rt::World& world);

}  // namespace zeppik
