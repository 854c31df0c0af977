/*
 * Gives a rock a random look and keeps it drifting and turning until the match has an outcome.
 */
#include "combat/meteor.h"

namespace zeppik {

// Picks among five consecutive sprites of the rock's kind, `first` to `first` + 4.
const rt::Sprite& rockLook(const rt::Instance& rock, std::size_t first) {
    return rock.world().sprite(kindSprite(rock.kind(), first + std::size_t(rock.world().random().whole(0, 4))));
}

void Meteor::pickLook() { sprite = &rockLook(*this, 0); }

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
