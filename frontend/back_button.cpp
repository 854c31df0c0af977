/*
 * Fades in over the menu's sub-screens and, on an armed press, clears the mode and screen flags,
 * tells the title screen to show its mode choice again and removes itself. A match starting
 * removes it too.
 */
#include "frontend/back_button.h"

#include "base/fields.h"
#include "flow/level_select.h"
#include "base/real.h"
#include "frontend/title_screen.h"

namespace zeppik {

namespace {
// The button's field with its value at its creation: disarmed until a release.
const Field<BackButton> kFields[] = {
    {"timer", &BackButton::timer},
};
}  // namespace

void BackButton::onCreate() {
    startFields<BackButton>(*this, kFields);
    alpha = 0;
    x = 600;
    y = 600;
    sprite = &world().sprite(kindSprite(kind()));
}

void BackButton::traceFields(rt::FieldList& out) const { zeppik::traceFields<BackButton>(*this, kFields, out); }

void BackButton::onStep() {
    if (world().exists(LevelSelect::kKind)) {  // a match has started
        destroy();
        return;
    }
    alpha += 0.01;
    if (!below(alpha, 1)) alpha = 1;
}

void BackButton::onHeld() {
    // The button can be created by a menu press whose finger is still down, so without the release
    // test that same press could lead straight back.
    if (timer != 1 || !titleWordShown(world())) return;
    GameState& s = g();
    s.OnePlayer = s.TwoPlayer = s.Skirmish = 0;
    s.Options = s.CharacterSelect = s.LevelSelect = s.Credits = 0;
    if (TitleScreen* title = titleScreen(world())) {
        title->selecttimer = 0;
        title->modeselect = 1;
    }
    sound(Snd::Click);
    destroy();
}

}  // namespace zeppik
