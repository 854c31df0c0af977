/*
 * Gives both meteor kinds their image, their motion and spin for each frame, and the values they
 * trace.
 */
#include "combat/meteor.h"

namespace zeppik {

const rt::Sprite& rockLook(rt::World& world) {
    static const char* const kLooks[] = {"spr_Asteroid1", "spr_Asteroid2", "spr_Asteroid3", "spr_Asteroid4",
                                         "spr_Asteroid5"};
    // Both bounds are included, so 4 must stay the last index of kLooks when an image is added or
    // removed.
    return world.sprite(kLooks[world.random().whole(0, 4)]);
}

void Meteor::pickLook() { sprite = &rockLook(world()); }

void Meteor::drift() {
    if (!g().outcome()) {
        setHspeed(xspeed);
        setVspeed(yspeed);
        angle += rotate;
    } else {
        setHspeed(0);
        setVspeed(0);
    }
}

void Meteor::traceFields(rt::FieldList& out) const {
    out.emplace_back("xspeed", xspeed);
    out.emplace_back("yspeed", yspeed);
    out.emplace_back("rotate", rotate);
}

}  // namespace zeppik
