#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Back: leads from the pilot grid, the level grid or the options screen back to the
// main menu. It stands at (600, 600), fades in, and acts on a press only after a release
// has been seen (its `timer`, set by the title screen on any release and by a release on it).
class BackButton final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Back");
    BackButton() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
    void onReleased() override { timer = 1; }
    void onHeld() override;
    void traceFields(rt::FieldList& out) const override;

    int timer{};  // 1 once a release has been seen
};

}  // namespace zeppik
