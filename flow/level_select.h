#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_LevelSelect, the level catalogue: hosts one match or a whole campaign run. Its
// creation resets the field and shows the level card; alarm 1 builds the level whose flag
// is set. Its opacity is the battle-built flag: 1 while a card is due, 0 once built.
class LevelSelect final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_LevelSelect");
    LevelSelect() : GameObject(kKind) {}
    void onCreate() override;
    void onAlarm(int n) override;
    void onDraw(rt::Canvas& canvas) override;

private:
    void build();
};

}  // namespace zeppik
