/*
 * Advances the ending from the phase clock's steps and alarms; the scroll position, which the
 * clock owns, gates the title word and the credits pages.
 */
#include "flow/closing_sequence.h"

#include "base/fields.h"
#include "base/real.h"
#include "base/title_word.h"
#include "battle/fleet/mothership.h"

namespace zeppik {

namespace {
constexpr double kFieldBottom = 720;

// The sequence's own field with its value at the clock's creation; the pages' state follows
// it in the clock's trace.
const Field<ClosingSequence> kFields[] = {
    {"zeppikfade", &ClosingSequence::zeppikfade},
};
}  // namespace

void ClosingSequence::step(GameObject& clock, double& victoryloc) {
    clock.stop(Snd::Music);
    victoryloc = counted(victoryloc + 0.6, 10);
    pages.fade();
    // From 250 at 0.6 a step, 783 steps give 719.8 and the 784th 720.4, which passes.
    if (victoryloc <= kFieldBottom) return;
    zeppikfade = counted(zeppikfade + 0.005, 200);
    // Another entry would set the sound alarm back to 150, so this runs only while toggle is 0.
    if (pages.toggle == 0) {
        pages.startWithFadeOut(clock, 100);
        clock.setAlarm(kSoundAlarm, 150);
    }
}

// True keeps the clock from going on to its own tick.
bool ClosingSequence::onAlarm(GameObject& clock, int n) {
    if (n == kSoundAlarm) {
        clock.sound(Snd::Vornic);
        return true;
    }
    if (!pages.handlesAlarm(n)) return false;
    if (pages.onAlarm(clock, n) == CreditsPages::Result::FinalPageShown) clock.g().GameOver = 1;
    return true;
}

void ClosingSequence::draw(rt::Canvas& canvas, double victoryloc) const {
    // The clock draws this in ordinary matches too, where the position stays at 250.
    if (victoryloc <= kFieldBottom) return;
    drawTitleWord(canvas, zeppikfade);
    pages.draw(canvas);
}

void ClosingSequence::trace(rt::FieldList& out) const {
    traceFields<ClosingSequence>(*this, kFields, out);
    pages.trace(out);
}

void ClosingSequence::clear() {
    startFields<ClosingSequence>(*this, kFields);
    pages.clear();
}

}  // namespace zeppik
