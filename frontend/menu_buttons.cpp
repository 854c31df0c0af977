/*
 * Drives the main menu from one table: a press looks up its button's row, writes that row's flags
 * into the game state, removes the menu buttons the row names and, where the row asks, brings up
 * the back button. The table's order is the order of Row, which both the kinds and the presses
 * index by.
 */
#include "frontend/menu_buttons.h"

#include "base/fields.h"
#include "base/kinds.h"
#include <array>
#include <iterator>

#include "frontend/back_button.h"
#include "frontend/pilot_draw.h"
#include "frontend/title_screen.h"

namespace zeppik {

namespace {

// Lies outside the 0 and 1 the rows write, so it can't be mistaken for a flag value: the campaign
// row sets OnePlayer to 1 but leaves TwoPlayer as it was.
constexpr int kKeep = -1;  // the flag is left as it is

struct RowSpec {
    const char* kind;
    // OnePlayer, TwoPlayer, Skirmish, Options, CharacterSelect, LevelSelect, Credits
    std::array<int, 7> flags;
    // A row's own entry is false, because the pressed button destroys itself at the end of its
    // press.
    std::array<bool, MenuButton::kRows> alsoRemoves;  // by row
    bool opensBack;
};

constexpr RowSpec kRowSpecs[] = {
    {"obj_OnePlayer", {1, kKeep, 0, 0, 1, kKeep, kKeep}, {false, true, true, true, false}, true},
    {"obj_TwoPlayer", {0, 1, 0, 0, 0, 1, kKeep}, {true, false, true, true, false}, true},
    {"obj_Skirmish", {0, 0, 1, kKeep, kKeep, 1, kKeep}, {true, true, false, true, false}, true},
    {"obj_Options", {0, 0, 0, 1, kKeep, 0, kKeep}, {true, true, true, false, false}, true},
    {"obj_Credits", {0, 0, 0, 0, kKeep, 0, 1}, {true, true, true, true, false}, false},
};
static_assert(std::size(kRowSpecs) == MenuButton::kRows, "the menu's rows kRowSpecs need one for each Row");

void write(int& flag, int value) {
    if (value != kKeep) flag = value;
}

}  // namespace

namespace {
const std::vector<rt::KindId> kKinds = [] {
    std::vector<const char*> names;
    for (const RowSpec& spec : kRowSpecs) names.push_back(spec.kind);
    return kindsNamed(names);
}();

// A button's field with its value at its creation: a press counts 10 frames later.
const Field<MenuButton> kFields[] = {
    {"timer", &MenuButton::timer, 10},
};
}  // namespace

// Unchecked index: kRows is not a valid argument, and the table must already be built when a
// button is constructed.
rt::KindId MenuButton::kindOf(Row row) { return kKinds[std::size_t(row)]; }

void MenuButton::onCreate() {
    startFields<MenuButton>(*this, kFields);
    sprite = &world().sprite(kindSprite(kind()));
}

void MenuButton::traceFields(rt::FieldList& out) const { zeppik::traceFields<MenuButton>(*this, kFields, out); }

void MenuButton::onStep() {
    // Holding at 0 keeps the button open to presses; at -1 the test for 0 in onHeld would refuse
    // them again.
    if (--timer < 0) timer = 0;
}

void MenuButton::onHeld() {
    if (timer != 0 || !titleWordShown(world())) return;
    const RowSpec& spec = kRowSpecs[row_];
    GameState& s = g();
    // These indexes must follow the order of `flags`; the compiler can't catch two swapped
    // entries.
    write(s.OnePlayer, spec.flags[0]);
    write(s.TwoPlayer, spec.flags[1]);
    write(s.Skirmish, spec.flags[2]);
    write(s.Options, spec.flags[3]);
    write(s.CharacterSelect, spec.flags[4]);
    write(s.LevelSelect, spec.flags[5]);
    write(s.Credits, spec.flags[6]);
    if (TitleScreen* title = titleScreen(world())) title->modeselect = 0;
    for (int r = 0; r < kRows; ++r)
        if (spec.alsoRemoves[r]) world().each(kindOf(Row(r)), [](rt::Instance& b) { b.destroy(); });
    if (spec.opensBack && !world().exists(BackButton::kKind)) world().create<BackButton>(600, 600);
    sound(Snd::Click);
    if (row_ == Skirmish) s.Player1Character = pilotDraw(world().random());
    destroy();
}

}  // namespace zeppik
