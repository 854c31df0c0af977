#pragma once
#include "base/game.h"

namespace zeppik {

// The six option toggles (obj_Music, obj_Sound, obj_GameType, obj_ShipCount, obj_Pickup,
// obj_Difficulty), one class constructed with its setting. A press moves the setting one
// step along its cycle; the toggle then stays disarmed until a release on it, so a held
// finger changes the setting once.
class OptionToggle final : public GameObject {
public:
    enum Setting { Music, Sound, GameType, ShipCount, Pickup, Difficulty, kSettings };
    static rt::KindId kindOf(Setting setting);
    // The value that follows `value` on the setting's cycle.
    static int nextValue(Setting setting, int value);
    // Where the options screen's name and value of each setting are read from.
    static int& value(GameState& s, Setting setting);

    explicit OptionToggle(Setting setting) : GameObject(kindOf(setting)), setting_(setting) {}
    void onCreate() override;
    void onReleased() override { timer = 1; }
    void onHeld() override;
    void traceFields(rt::FieldList& out) const override;

    Setting setting() const { return setting_; }
    int timer{};  // 1 while armed

private:
    Setting setting_;
};

}  // namespace zeppik
