#pragma once
#include "base/game.h"
#include "base/kinds.h"
#include "flow/meteor_streams.h"

namespace zeppik {

// obj_LevelSelect, the level catalogue: hosts one match or a whole campaign run. Its
// creation resets the field and shows the level card; alarm 1 builds the level whose flag
// is set, and alarms 0 and 11 run the level's meteor streams, which neither an outcome nor
// the match reset stops. Its opacity is the battle-built flag: 1 while a card is due, 0
// once built.
class LevelSelect final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_LevelSelect");
    static constexpr int kBuildAlarm = 1;
    LevelSelect() : GameObject(kKind) {}
    void onCreate() override;
    void onAlarm(int n) override;
    void onDraw(rt::Canvas& canvas) override;

private:
    void build();
    void wave(Stream stream);
    void spawn(const Scatters& scatters);
};

}  // namespace zeppik
