#include "battle/combat/shards.h"

#include "base/fields.h"
#include "base/real.h"

namespace zeppik {

namespace {
// A piece's spin is drawn at its creation, between its drift and its drawing order.
const Field<Shard> kFields[] = {
    {"rotate", &Shard::rotate, kSetByCreation},
};
}  // namespace

void Shard::onCreate() {
    startFields<Shard>(*this, kFields);
    rt::Random& r = world().random();
    xscale = yscale = r.real(smallest_, largest_);
    setHspeed(r.real(-1, 1));
    setVspeed(r.real(-1, 1));
    rotate = r.real(-2, 2);
    depth = int(r.pick({-1, 1}));
    alpha = 1;
    sprite = &world().sprite(kindSprite(kind()));
    // Which of the image's shapes it shows is looks only, drawn from the cosmetic generator.
    image = world().cosmetic().whole(0, sprite->frames - 1);
}

void Shard::traceFields(rt::FieldList& out) const { zeppik::traceFields<Shard>(*this, kFields, out); }

void Shard::onStep() {
    angle += rotate;
    alpha = counted(alpha - 0.01, 100);
    if (alpha <= 0) destroy();
}

}  // namespace zeppik
