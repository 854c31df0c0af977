/*
 * Finds the first catalogue or clock in the world; each kind is looked up once, at the first call
 * that needs it.
 */
#include "base/match_values.h"

#include "base/kinds.h"

namespace zeppik {

bool battleBuilt(const rt::World& world) {
    static const rt::KindId catalogue = objectKind("obj_LevelSelect");
    const rt::Instance* c = world.first(catalogue);
    return c && c->alpha == 0;
}

const PhaseDial* phaseDial(const rt::World& world) {
    static const rt::KindId clock = objectKind("obj_Timer");
    return world.first<PhaseDial>(clock);
}

}  // namespace zeppik
