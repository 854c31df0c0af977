#pragma once
#include "base/game.h"
#include "base/kinds.h"
#include "base/match_values.h"
#include "flow/closing_sequence.h"

namespace zeppik {

// obj_Timer, the phase clock: in turn-based play it ticks its dial from 9 to 1 once every
// 60 frames and switches both sides between the movement and the attack phase together
// every 540 frames. In both game types it judges victory and defeat from the ships'
// opacity, and it draws the dial and the outcome text. After level 21 is won it runs the
// closing sequence.
class PhaseClock final : public PhaseDial {
public:
    static inline const rt::KindId kKind = objectKind("obj_Timer");
    static constexpr int kTickAlarm = 1;
    PhaseClock() : PhaseDial(kKind) {}
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw(rt::Canvas& canvas) override;
    void traceFields(rt::FieldList& out) const override;

    double victoryloc{};  // the "Victory" text's y, which the closing sequence scrolls
    ClosingSequence closing;

private:
    void beginPhase(bool movement);
    void switchToAttack();
    void judge();
    void dragDial();
};

}  // namespace zeppik
