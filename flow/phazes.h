#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Phazes, the match-end dispatcher: made with every level; it clears the outcome,
// makes the phase clock and, once an outcome is seen, moves the game on 200 frames later:
// the next campaign level, the same level again, or the title (with an advert after a
// defeat when one is available).
class Phazes final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Phazes");
    Phazes() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onReleasedAnywhere() override;
    void traceFields(rt::FieldList& out) const override;

    int toggle{};  // 1 once this level's outcome has been seen

private:
    void outcomeSeen();
    void carryOut();
    void returnToTitle();
};

}  // namespace zeppik
