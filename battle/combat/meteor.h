#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// One of the five rock images, a uniform pick: the five sprites of the rock's kind from
// its `first`.
const rt::Sprite& rockLook(const rt::Instance& rock, std::size_t first);

// What the two meteor kinds share: a drift and a spin of their own, applied every frame
// until an outcome is set, when every meteor freezes where it is; and one of the five
// rock images.
class Meteor : public GameObject {
public:
    // Its fields' start values; each kind then sets its drift and spin by its level.
    void onCreate() override;
    void traceFields(rt::FieldList& out) const override;

    double xspeed{}, yspeed{};  // pixels a frame
    double rotate{};            // degrees a frame

protected:
    using GameObject::GameObject;
    void pickLook();
    // The drift or the freeze, and the spin.
    void drift();
    // The breaking: `n` explosions of the kind at the meteor, then it is gone.
    template <class Explosion>
    void breakInto(int n) {
        for (int i = 0; i < n; ++i) world().template create<Explosion>(x, y);
        destroy();
    }
};

// obj_Meteor1, the large meteor: its motion and size come from its level's row. Lasers
// break it while its signed scale is below 1.1; shockwaves break it whatever its size,
// except in level 11.
class LargeMeteor final : public Meteor {
public:
    static inline const rt::KindId kKind = objectKind("obj_Meteor1");
    LargeMeteor();
    void onCreate() override;
    void onStep() override;
};

// obj_Meteor2, the small meteor: shed by lasers from large ones, laid in level 18. It breaks
// on lasers, shockwaves, shields and grown ships.
class SmallMeteor final : public Meteor {
public:
    static inline const rt::KindId kKind = objectKind("obj_Meteor2");
    SmallMeteor();
    void onCreate() override;
    void onStep() override;
};

}  // namespace zeppik
