#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Tri1MoveTo .. obj_Tri5MoveTo: where a Tri ship flies to. It stands where the finger
// placed it at scale 0.3; its ship arrives when its centre lies on the marker's shape.
class TriMoveMarker final : public GameObject {
public:
    explicit TriMoveMarker(int slot) : GameObject(familyKind(Family::MoveTo, Side::Tri, slot)) {}
    void onCreate() override;
};

}  // namespace zeppik
