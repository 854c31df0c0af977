#include "battle/combat/caption.h"

#include "base/fields.h"
#include "base/kinds.h"
#include "base/real.h"
#include "battle/combat/powerup_rows.h"

namespace zeppik {

namespace {

// The halo is drawn with the text, this many pixels wide round every glyph.
constexpr double kHaloWidth = 2;

// A caption's field with its value at its creation: its text shows fully.
const Field<Caption> kFields[] = {
    {"textalpha", &Caption::textalpha, 1},
};

const std::vector<rt::KindId> kKinds = kindsNamed(namesByKind(captionName));

}  // namespace

rt::KindId Caption::kindOf(PowerUpKind kind) { return kKinds[std::size_t(kind) - 1]; }

Caption::Caption(PowerUpKind kind) : GameObject(kindOf(kind)), kind_(kind) {}

void Caption::onCreate() {
    startFields<Caption>(*this, kFields);
    depth = -20;  // over the battle
}

void Caption::traceFields(rt::FieldList& out) const { zeppik::traceFields<Caption>(*this, kFields, out); }

void Caption::onStep() {
    y -= 1;
    textalpha = counted(textalpha - 0.009, 1000);
    if (textalpha <= 0) destroy();
}

// Its kind's text in its kind's colour and halo, from the power-up table.
void Caption::onDraw(rt::Canvas& canvas) {
    const PowerUpRow& row = powerUpRow(kind_);
    canvas.text("fnt_TitleScreen", row.caption, x - row.offset, y, rt::rgb(row.color), textalpha, rt::HAlign::Left,
                rt::TextOutline{kHaloWidth, rt::rgb(row.halo)});
}

}  // namespace zeppik
