/*
 * Paints one frame of the title screen from the fade, position and scale fields that onStep has
 * already advanced, and changes none of them itself. Fixed tables give the captions their places
 * and tie each options row to its Setting, so drawing is a walk over those tables. The backdrop,
 * moon, quotation, title word and planet are drawn on every call; the labels and the credits
 * depend on which screen the game state has on.
 */
#include <iterator>
#include <string>

#include "base/table_checks.h"
#include "base/title_word.h"
#include "frontend/level_button.h"
#include "frontend/menu_buttons.h"
#include "frontend/option_toggle.h"
#include "frontend/quotes.h"
#include "frontend/title_screen.h"

namespace zeppik {

namespace {

using rt::HAlign;
using rt::kWhite;

// x and y are the text's top-left corner, since the captions are drawn left-aligned.
struct Label {
    double x, y;
    const char* text;
};

// The main-menu captions, each on its button.
constexpr Label kMenuLabels[] = {
    {490, 420, "Campaign"}, {470, 480, "Two Player"}, {500, 540, "Skirmish"}, {510, 600, "Options"}, {510, 660, "Credits"},
};
// This checks the count alone, so the order is kept by hand: keepButtons puts row r at y = 440 +
// 60 * r and its caption belongs 20 higher, so row 4 has its button at 680 and its caption at 660.
static_assert(std::size(kMenuLabels) == MenuButton::kRows, "the menu's captions kMenuLabels need one for each button");

struct OptionRow {
    double y;
    const char* name;
    OptionToggle::Setting setting;
};

constexpr OptionRow kOptionRows[] = {
    {220, "Music", OptionToggle::Music},         {275, "Sound", OptionToggle::Sound},
    {330, "Game Type", OptionToggle::GameType},  {385, "Ship Count", OptionToggle::ShipCount},
    {440, "Pickups", OptionToggle::Pickup},      {495, "Difficulty", OptionToggle::Difficulty},
};
static_assert(oneRowEachInOrder(kOptionRows, &OptionRow::setting, 0, OptionToggle::kSettings),
              "the options screen's rows kOptionRows need one for each Setting, in its order");

// The text shown for a setting's value; empty for a value off its cycle.
std::string valueText(OptionToggle::Setting setting, int v) {
    switch (setting) {
        case OptionToggle::Music:
        case OptionToggle::Sound:
            return v == 1 ? "On" : v == 2 ? "Off" : "";
        case OptionToggle::GameType:
            return v == 1 ? "Turn Based" : v == 2 ? "Real Time" : "";
        case OptionToggle::ShipCount:
            return v >= 1 && v <= 5 ? std::to_string(v) : "";
        // Off is 0 here but 2 for Music and Sound, so the cases can't be merged.
        case OptionToggle::Pickup:
            return v == 1 ? "on" : v == 0 ? "off" : "";
        case OptionToggle::Difficulty:
            return v == 1 ? "Easy" : v == 2 ? "Normal" : v == 3 ? "Hard" : "";
        // The count of settings, not a setting; naming it instead of using a default lets a
        // compiler warn when a new Setting has no text.
        case OptionToggle::kSettings:
            break;
    }
    return "";
}

}  // namespace

// Later layers cover earlier ones: the planet covers the title word and the quotation.
void TitleScreen::onDraw(rt::Canvas& canvas) {
    const GameState& s = g();
    canvas.sprite(*backdrop_, 0, 600, 360, 1.2, 1.2, bgangle, kWhite, bgalpha);
    canvas.sprite(*moon_, 0, 900, moony, moonxscale, moonyscale, 0, kWhite, 1);
    Quotes(*this, canvas);
    drawTitleWord(canvas, brennixfade);
    canvas.sprite(*planet_, 0, planetlocx, planetlocy, planetxscale, planetyscale, 0, kWhite, 1);

    // During the intro these are drawn too, but brennixfade grows only once modeselect is 1.
    if (s.OnePlayer == 0 && s.TwoPlayer == 0 && s.Skirmish == 0 && s.Options == 0 && s.Credits == 0)
        for (const Label& l : kMenuLabels)
            canvas.text("fnt_MainMenu", l.text, l.x, l.y, kWhite, brennixfade, HAlign::Left);

    // Five labels to a column, each 80 left of and 25 above its button's position: level 7 has
    // column 1 and row 1, so its label is at (420, 285) and its button at (500, 310). The loop
    // stops at kChoosable, so the locked button gets no label.
    if (s.LevelSelect == 1)
        for (int n = 1; n <= LevelButton::kChoosable; ++n)
            canvas.text("fnt_TitleScreen", "Level." + std::to_string(n), 220 + 200 * ((n - 1) / 5),
                        235 + 50 * ((n - 1) % 5), kWhite, levelfade, HAlign::Left);

    if (s.Options == 1) {
        GameState& state = g();
        for (const OptionRow& row : kOptionRows) {
            canvas.text("fnt_TitleScreen", row.name, 340, row.y, kWhite, optionsfade, HAlign::Left);
            const std::string value = valueText(row.setting, OptionToggle::value(state, row.setting));
            // A value off its cycle leaves the right column blank while the row's name still
            // shows.
            if (!value.empty()) canvas.text("fnt_TitleScreen", value, 680, row.y, kWhite, optionsfade, HAlign::Left);
        }
    }

    if (s.Credits == 1) credits.draw(canvas);
}

}  // namespace zeppik
