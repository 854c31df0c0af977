/*
 * Turns one press into one change of a setting: the press disarms the toggle, steps the stored
 * value in the game state along its cycle and applies what must take effect at once, the music
 * loop. Names, kinds and settings share one order, that of Setting.
 */
#include "frontend/option_toggle.h"

#include <iterator>

#include "base/fields.h"
#include "base/kinds.h"

namespace zeppik {

namespace {
// By setting.
constexpr const char* kNames[] = {"obj_Music", "obj_Sound", "obj_GameType", "obj_ShipCount", "obj_Pickup", "obj_Difficulty"};
static_assert(std::size(kNames) == OptionToggle::kSettings, "the toggles' names kNames need one for each Setting");
const std::vector<rt::KindId> kKinds = kindsNamed(kNames);

// A toggle's field with its value at its creation: armed.
const Field<OptionToggle> kFields[] = {
    {"timer", &OptionToggle::timer, 1},
};
}  // namespace

rt::KindId OptionToggle::kindOf(Setting setting) { return kKinds[std::size_t(setting)]; }

// A value outside the cycle returns to its start, so a stray setting mends itself on the next
// press: ShipCount runs 4, 5, 1, and 0 or 9 also gives 1. Pickup alternates between 0 and 1, while
// the two-way settings above it use 1 and 2.
int OptionToggle::nextValue(Setting setting, int v) {
    switch (setting) {
        case Music:
        case Sound:
        case GameType:
            return v == 1 ? 2 : 1;
        case ShipCount:
            return v >= 1 && v < 5 ? v + 1 : 1;
        case Pickup:
            return v == 1 ? 0 : 1;
        case Difficulty:
            return v >= 1 && v < 3 ? v + 1 : 1;
        case kSettings:
            break;
    }
    return v;
}

// Returns a reference into the game state, so onHeld changes the setting itself through it.
int& OptionToggle::value(GameState& s, Setting setting) {
    switch (setting) {
        case Music: return s.Music;
        case Sound: return s.Sound;
        case GameType: return s.GameType;
        case ShipCount: return s.ShipCount;
        case Pickup: return s.Pickup;
        case Difficulty:
        case kSettings: break;
    }
    return s.Difficulty;
}

void OptionToggle::onCreate() {
    startFields<OptionToggle>(*this, kFields);
    xscale = 3;
    sprite = &world().sprite(kindSprite(kind()));  // a pad with its row's own origin
}

void OptionToggle::traceFields(rt::FieldList& out) const {
    zeppik::traceFields<OptionToggle>(*this, kFields, out);
}

void OptionToggle::onHeld() {
    if (timer != 1) return;
    // Disarmed before anything else, since a press that stays down would otherwise step the
    // setting again.
    timer = 0;
    // Sound clicks after its step, so switching it off is silent and switching it on is heard.
    if (setting_ != Sound) sound(Snd::Click);
    int& v = value(g(), setting_);
    v = nextValue(setting_, v);
    if (setting_ == Music) {
        if (v == 2) stop(Snd::Music);
        else loop(Snd::Music);
    }
    if (setting_ == Sound) sound(Snd::Click);
}

}  // namespace zeppik
