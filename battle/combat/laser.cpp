#include "battle/combat/laser.h"

#include <iterator>

#include "base/fields.h"
#include "base/kinds.h"
#include "base/real.h"
#include "battle/combat/laser_contacts.h"
#include "battle/combat/meteor.h"
#include "battle/fleet/aim_marker.h"
#include "battle/fleet/ship.h"
#include "runtime/angles.h"

namespace zeppik {

namespace {
// By kind: obj_<stem> is its object.
constexpr const char* kStems[] = {"TriLazer", "DTriLazer", "CirLazer", "DCirLazer",
                                  "AILazer",  "AIDLazer",  "RLazer",   "DRLazer"};
static_assert(std::size(kStems) == kLaserKinds, "the lasers' stems kStems need one for each LaserKind");

const std::vector<rt::KindId> kKinds = [] {
    std::vector<std::string> names;
    for (const char* s : kStems) names.push_back(std::string("obj_") + s);
    return kindsNamed(names);
}();

constexpr double kLaserSpeed = 15;

// A laser's fields with their values at its creation: the reflected kinds add their timer,
// the computer's the class they aim at.
const Field<Laser> kFields[] = {
    {"powerdrop", &Laser::powerdrop},
    {"timer", &Laser::timer, 5, [](const Laser& l) { return l.reflected(); }},
    {"target", &Laser::target, 0, [](const Laser& l) { return l.computer(); }},
};

// How far the computer's aim strays on each axis, by difficulty.
double scatter(int difficulty) { return difficulty == 1 ? 150 : difficulty == 3 ? 50 : 100; }
}  // namespace

rt::KindId Laser::kindOf(LaserKind kind) { return kKinds[std::size_t(kind)]; }

Laser::Laser(LaserKind kind) : GameObject(kindOf(kind)), kind_(kind) { addLaserContacts(*this); }

void Laser::aimAtMarker(Side side) {
    if (const rt::Instance* m = world().first(AimMarker::kindOf(side)))
        setMotion(rt::pointDirection(m->x - x, m->y - y), kLaserSpeed);
}

// A living Tri ship at random, or the first small meteor when it lies close, with a scatter
// that shrinks with the difficulty.
void Laser::aimLikeTheComputer() {
    bool anyAlive = false;
    for (int slot = 1; slot <= kShipsPerSide; ++slot) {
        const rt::Instance* s = world().first(Ship::kindOf(Side::Tri, slot));
        anyAlive |= s && s->alpha == 1;
    }
    if (!anyAlive) {
        destroy();
        return;
    }
    rt::Random& r = world().random();
    const rt::Instance* aim = nullptr;
    while (!aim) {
        const int slot = r.whole(1, kShipsPerSide);
        const rt::Instance* candidate = world().first(Ship::kindOf(Side::Tri, slot));
        target = "obj_Tri" + std::to_string(slot);
        const rt::Instance* meteor = world().first(SmallMeteor::kKind);
        if (meteor && x - 100 < meteor->x && meteor->x < x + 100 && y - 100 < meteor->y && meteor->y < y + 100) {
            candidate = meteor;
            target = "obj_Meteor2";
        }
        if (candidate && candidate->alpha == 1) aim = candidate;
    }
    const double s = scatter(g().Difficulty);
    const double tx = aim->x + r.real(-s, s);
    const double ty = aim->y + r.real(-s, s);
    setMotion(rt::pointDirection(tx - x, ty - y), kLaserSpeed);
}

void Laser::onCreate() {
    sprite = &world().sprite(kindSprite(kindOf(kind_)));
    startFields<Laser>(*this, kFields);
    if (reflected()) {
        // Velocity and scales are handed over by the laser that was turned back.
        setVspeed(g().rvspeed);
        setHspeed(g().rhspeed);
        xscale = g().rxscale;
        yscale = g().ryscale;
        return;
    }
    alpha = 0.7;
    xscale = 8;
    sound(Snd::Lazer);
    switch (kind_) {
        case LaserKind::Tri:
        case LaserKind::DTri: aimAtMarker(Side::Tri); break;
        case LaserKind::Cir:
        case LaserKind::DCir: aimAtMarker(Side::Cir); break;
        default: aimLikeTheComputer(); break;
    }
}

void Laser::onStep() {
    angle = direction();
    xscale = counted(xscale + 0.08, 100);  // 8 + 0.08 n, exactly
    if (reflected()) timer = std::max(timer - 1, 0);
    if (x < -50 || x > 1330 || y < -50 || y > 750) destroy();
    if (computer() && hspeed() == 0) setHspeed(kLaserSpeed);
    if (g().defeat == 1) destroy();
    if (g().victory == 1) destroy();
}

void Laser::onAlarm(int n) {
    if (n == 0) destroy();
}

bool Laser::insideImpactArea() const {
    if (kind_ == LaserKind::Cir) return 10 < x && x < 1190 && 10 < y && y < 690;
    const bool flying = hspeed() != 0 && vspeed() != 0;
    if ((kind_ == LaserKind::Tri || reflected()) && !flying) return false;
    return 0 < x && x < 1200 && 0 < y && y < 700;
}

void Laser::impactEffect() {
    world().effect(rt::EffectKind::Spark, rt::EffectSize::Large, rt::rgb(0xFF0000), x, y);
    world().effect(rt::EffectKind::Star, rt::EffectSize::Medium, rt::rgb(0xFF0000), x, y);
    world().effect(rt::EffectKind::Ring, rt::EffectSize::Small, rt::rgb(0xFF0000), x, y);
}

// Wherever a laser ends inside its impact area before an outcome, it flashes red.
void Laser::onDestroy() {
    if (!insideImpactArea() || g().outcome()) return;
    impactEffect();
    sound(Snd::Explosion);
}

void Laser::traceFields(rt::FieldList& out) const { zeppik::traceFields<Laser>(*this, kFields, out); }

}  // namespace zeppik
