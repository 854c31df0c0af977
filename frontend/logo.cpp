/*
 * Runs the splash as one opacity ramp: `fade` picks its direction, and the step that takes the
 * opacity below 0 opens the main room.
 */
#include "frontend/logo.h"

#include "base/fields.h"
#include "base/real.h"

namespace zeppik {

namespace {
// The splash's field with its value at its creation: fading in.
const Field<Logo> kFields[] = {
    {"fade", &Logo::fade},
};
}  // namespace

void Logo::onCreate() {
    sprite = &world().sprite(kindSprite(kind()));
    setAlarm(0, 300);
    alpha = 0;
    startFields<Logo>(*this, kFields);
}

void Logo::traceFields(rt::FieldList& out) const { zeppik::traceFields<Logo>(*this, kFields, out); }

void Logo::onAlarm(int n) {
    if (n == 0) fade = 1;
}

void Logo::onReleasedAnywhere() {
    if (same(alpha, 1)) fade = 1;
}

void Logo::onStep() {
    if (fade == 0) {
        alpha += 0.02;
        // The clamp gives the exact full opacity that a release is tested against; releases during
        // the fade-in are ignored.
        if (!below(alpha, 1)) alpha = 1;
    } else {
        alpha -= 0.02;
    }
    if (below(alpha, 0)) world().gotoRoom(Game::kMainRoom);
}

}  // namespace zeppik
