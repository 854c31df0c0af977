#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_BackgroundMeteor: scenery behind the battle, by its level's row: mostly one of the five
// rock images, darkened, at a drawn scale (a negative one mirrors it), drifting and in a few
// levels turning; in levels 4 and 7 its own band image, lined up with the others. Nothing
// touches it. It is gone once below y 1200 or left of x -1000.
class BackgroundMeteor final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_BackgroundMeteor");
    BackgroundMeteor() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    int rotate{};  // 1 turns counterclockwise, 2 clockwise
};

}  // namespace zeppik
