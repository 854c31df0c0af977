#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Logo, the splash: fades in over 50 frames, holds until its alarm 0 (300 frames) or
// a release while fully shown, fades out over 50 frames and then opens the main room.
class Logo final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Logo");
    Logo() : GameObject(kKind) {}
    void onCreate() override;
    void onAlarm(int n) override;
    void onReleasedAnywhere() override;
    void onStep() override;
    void traceFields(rt::FieldList& out) const override;

    int fade{};  // 1 once the fade-out has begun
};

}  // namespace zeppik
