#include "battle/combat/meteor.h"

#include "base/fields.h"

namespace zeppik {

namespace {
// A meteor's fields; one that its level's row leaves alone holds still, and every meteor
// draws its spin.
const Field<Meteor> kFields[] = {
    {"xspeed", &Meteor::xspeed},
    {"yspeed", &Meteor::yspeed},
    {"rotate", &Meteor::rotate, kSetByCreation},
};
}  // namespace

const rt::Sprite& rockLook(const rt::Instance& rock, std::size_t first) {
    return rock.world().sprite(kindSprite(rock.kind(), first + std::size_t(rock.world().random().whole(0, 4))));
}

void Meteor::onCreate() { startFields<Meteor>(*this, kFields); }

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

void Meteor::traceFields(rt::FieldList& out) const { zeppik::traceFields<Meteor>(*this, kFields, out); }

}  // namespace zeppik
