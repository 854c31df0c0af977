#include "flow/background_meteor.h"

#include <iterator>

#include "base/draw.h"
#include "base/fields.h"
#include "battle/combat/meteor.h"

namespace zeppik {

namespace {

// How a level's background meteors look and drift.
struct Row {
    bool ownImage;      // the band image, unturned scenery; otherwise a darkened rock
    double angle;       // of the band image
    Draw scale;         // one draw for both axes
    Draw vspeed;
    Draw hspeed;
    Draw hspeedRight;   // level 6: the right half of the field drifts the other way
    bool turns;
};

const Draw kHalf = uniform(-0.5, 0.5), kWhole = uniform(-1, 1), kSlow = uniform(-0.1, 0.1);

// By level, from 1.
// clang-format off
const Row kRows[] = {
    /* 1 */  {false, 0, kHalf, kSlow, kSlow, kSlow, false},  // none are laid
    /* 2 */  {false, 0, kHalf, kSlow, uniform(-0.5, -0.1), uniform(-0.5, -0.1), true},
    /* 3 */  {false, 0, kHalf, kSlow, kSlow, kSlow, true},
    /* 4 */  {true, 0, 1, 0.1, 0, 0, false},
    /* 5 */  {false, 0, uniform(0.1, 0.8), 0, 0, 0, true},
    /* 6 */  {false, 0, kHalf, kSlow, uniform(0.1, 0.5), uniform(-0.5, -0.1), true},
    /* 7 */  {true, 90, 1, 0, 0.1, 0.1, false},
    /* 8 */  {false, 0, kHalf, kSlow, kSlow, kSlow, true},
    /* 9 */  {false, 0, kWhole, kSlow, kSlow, kSlow, false},
    /* 10 */ {false, 0, kWhole, uniform(0.1, 0.4), kSlow, kSlow, false},
    /* 11 */ {false, 0, kHalf, kSlow, kSlow, kSlow, false},
    /* 12 */ {false, 0, kHalf, kSlow, kSlow, kSlow, false},
    /* 13 */ {false, 0, kHalf, kSlow, kSlow, kSlow, false},
    /* 14 */ {false, 0, kHalf, kSlow, kSlow, kSlow, false},
    /* 15 */ {false, 0, kWhole, uniform(0.1, 0.4), kSlow, kSlow, false},
    /* 16 */ {false, 0, kWhole, kSlow, kSlow, kSlow, false},
    /* 17 */ {false, 0, kWhole, kSlow, kSlow, kSlow, false},
    /* 18 */ {false, 0, kHalf, kSlow, kSlow, kSlow, false},
    /* 19 */ {false, 0, kWhole, kSlow, kSlow, kSlow, false},
    /* 20 */ {false, 0, kWhole, kSlow, kSlow, kSlow, false},
    /* 21 */ {false, 0, kWhole, kSlow, kSlow, kSlow, false},
};
// clang-format on
static_assert(std::size(kRows) == kLevels, "the background meteors' table kRows needs one row for each of the kLevels levels");

const Row& rowOf(int level) { return kRows[std::size_t(level >= 1 && level <= kLevels ? level - 1 : 0)]; }

// Its spin's way is drawn at its creation, after its look and drift.
const Field<BackgroundMeteor> kFields[] = {
    {"rotate", &BackgroundMeteor::rotate, kSetByCreation},
};

constexpr rt::Color kDark = rt::rgb(0x4B4B4B);
constexpr int kDarkDepth = 499;   // behind the battle objects
constexpr int kBandDepth = 800;   // in front of the planet and moon, behind everything else

}  // namespace

void BackgroundMeteor::onCreate() {
    rt::Random& r = world().random();
    const Row& row = rowOf(g().level());
    startFields<BackgroundMeteor>(*this, kFields);
    if (row.ownImage) {
        sprite = &world().sprite(kindSprite(kind()));
        angle = row.angle;
        depth = kBandDepth;
        xscale = yscale = row.scale.from(r);
    } else {
        sprite = &rockLook(*this, 1);
        xscale = yscale = row.scale.from(r);
        color = kDark;
        depth = kDarkDepth;
    }
    setVspeed(row.vspeed.from(r));
    setHspeed((x > 640 ? row.hspeedRight : row.hspeed).from(r));
    rotate = r.whole(1, 2);
}

void BackgroundMeteor::traceFields(rt::FieldList& out) const {
    zeppik::traceFields<BackgroundMeteor>(*this, kFields, out);
}

void BackgroundMeteor::onStep() {
    if (y > 1200 || x < -1000) destroy();
    if (rowOf(g().level()).turns) angle += rotate == 1 ? 0.2 : -0.2;
}

}  // namespace zeppik
