#include "frontend/level_button.h"

#include "base/fields.h"
#include "base/kinds.h"
#include <string>

#include "frontend/title_screen.h"

namespace zeppik {

namespace {
const std::vector<rt::KindId> kKinds = [] {
    std::vector<std::string> names;
    for (int level = 1; level <= kLevels; ++level) names.push_back("obj_Level" + std::to_string(level));
    return kindsNamed(names);
}();

// A button's field with its value at its creation: a press counts 10 frames later.
const Field<LevelButton> kFields[] = {
    {"timer", &LevelButton::timer, 10},
};
}  // namespace

// Levels count from 1 and the table from 0, so level 1 is entry 0; at() throws for a level outside
// the table.
rt::KindId LevelButton::kindOf(int level) { return kKinds.at(std::size_t(level - 1)); }

void LevelButton::onCreate() {
    startFields<LevelButton>(*this, kFields);
    xscale = 0.5;
    sprite = &world().sprite(kindSprite(kind()));  // a locked face, or one centred on its caption
}

void LevelButton::traceFields(rt::FieldList& out) const { zeppik::traceFields<LevelButton>(*this, kFields, out); }

void LevelButton::onStep() {
    if (--timer < 0) timer = 0;
}

void LevelButton::onHeld() {
    if (level_ > kChoosable || timer != 0) return;
    g().Level[std::size_t(level_)] = 1;
    if (TitleScreen* title = titleScreen(world())) title->setAlarm(0, 1);
    sound(Snd::Click);
}

}  // namespace zeppik
