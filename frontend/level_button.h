#pragma once
#include "base/game.h"

namespace zeppik {

// obj_Level1 to obj_Level21, one class constructed with its level number: a button for each
// level. Every button but the last chooses its level once its 10-frame countdown has run out:
// the level flag is set and the title screen's match start is armed for the next frame. The
// last, obj_Level21, only stands in the grid, locked: the mothership level is reached by
// winning the level before it in the campaign.
class LevelButton final : public GameObject {
public:
    static constexpr int kButtons = kLevels, kChoosable = kLevels - 1;
    static rt::KindId kindOf(int level);

    explicit LevelButton(int level) : GameObject(kindOf(level)), level_(level) {}
    void onCreate() override;
    void onStep() override;
    void onHeld() override;
    void traceFields(rt::FieldList& out) const override;

    int level() const { return level_; }
    int timer{};  // frames before a press counts

private:
    int level_;
};

}  // namespace zeppik
