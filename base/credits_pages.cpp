#include "base/credits_pages.h"

#include "base/fields.h"
#include "base/real.h"
#include "runtime/color.h"

namespace zeppik {

namespace {

constexpr int kPageFrames = 300;      // from a page's start to its fade-out
constexpr int kBetweenPages = 200;    // from a fade-out to the next page
constexpr int kBeforeFirstPage = 100; // a fade-out with no page yet shown

// The page state with its values at the owner's creation, all 0: no page. Only the closing
// sequence, whose cycle ends on page 4, has that page's flag.
const Field<CreditsPages> kFields[] = {
    {"creditsfade", &CreditsPages::creditsfade},
    {"fadein", &CreditsPages::fadein},
    {"fadeout", &CreditsPages::fadeout},
    {"toggle", &CreditsPages::toggle},
    {"createdby", &CreditsPages::createdby},
    {"soundandmusic", &CreditsPages::soundandmusic},
    {"specialthanks", &CreditsPages::specialthanks},
    {"finalscore", &CreditsPages::finalscore, 0,
     [](const CreditsPages& p) { return p.ending() == CreditsPages::Ending::FinalPage; }},
};

// Who made the game and what it stands on. Every name is real: every font and library the
// game ships with or links, credited as the Debian packages' copyright files read.
const std::vector<CreditsPages::Line> kCreatedBy = {
    {300, "Created by"},
    {340, "The Zeppik team"},
};

const std::vector<CreditsPages::Line> kSoundAndMusic = {
    {250, "Sound and Music from the Zeppik synthesizer"},
    {290, "SDL2, SDL_image, SDL_ttf, SDL_mixer: Sam Lantinga"},
    {330, "nanosvg (in SDL_image): Mikko Mononen"},
    {370, "FreeType: David Turner, Robert Wilhelm, Werner Lemberg"},
    {410, "fontconfig: Keith Packard"},
    {450, "Play font: Jonas Hecksher, Playtypes"},
    {490, "Hyperion Sunset, Regenerate and Conduit BRK:"},
    {530, "Brian Kent, \xC3\x86nigma fonts"},
    {570, "DSEG7 Classic font: keshikan"},
    {610, "GNU C++ library and compiler"},
    {650, "Debian GNU/Linux"},
};

const std::vector<CreditsPages::Line> kSpecialThanks = {
    {250, "Special thanks to"},
    {290, "Sam Lantinga"},
    {330, "Google"},
    {370, "The Debian community"},
    {410, "e-types"},
    {450, "Friends and Family"},
};

const std::vector<CreditsPages::Line> kFinalPage = {
    {300, "Thank you for playing"},
};

}  // namespace

void CreditsPages::startWithAdvance(rt::Instance& owner, double frames) {
    toggle = 1;
    owner.setAlarm(advanceAlarm_, frames);
}

void CreditsPages::startWithFadeOut(rt::Instance& owner, double frames) {
    toggle = 1;
    owner.setAlarm(fadeOutAlarm_, frames);
}

CreditsPages::Result CreditsPages::onAlarm(rt::Instance& owner, int n) {
    if (n == advanceAlarm_) return advance(owner);
    if (n == fadeOutAlarm_) return fadeOutPage(owner);
    return Result::Nothing;
}

CreditsPages::Result CreditsPages::advance(rt::Instance& owner) {
    fadein = 1;
    fadeout = 0;
    if (noPage()) {
        createdby = 1;
    } else if (createdby) {
        createdby = 0;
        soundandmusic = 1;
    } else if (soundandmusic) {
        soundandmusic = 0;
        specialthanks = 1;
    } else if (specialthanks) {
        if (ending_ == Ending::BackToMenu) {
            clear();
            return Result::CycleEnded;
        }
        // Page 4 fades in and stays: nothing more is armed.
        specialthanks = 0;
        finalscore = 1;
        return Result::FinalPageShown;
    } else {
        return Result::Nothing;  // page 4 is final
    }
    owner.setAlarm(fadeOutAlarm_, kPageFrames);
    return Result::PageShown;
}

CreditsPages::Result CreditsPages::fadeOutPage(rt::Instance& owner) {
    fadeout = 1;
    fadein = 0;
    owner.setAlarm(advanceAlarm_, noPage() ? kBeforeFirstPage : kBetweenPages);
    return Result::FadingOut;
}

void CreditsPages::fade() {
    if (fadein == 1) {
        creditsfade += 0.01;
        if (!below(creditsfade, 1)) creditsfade = 1;
    }
    if (fadeout == 1) {
        creditsfade -= 0.01;
        if (!above(creditsfade, 0)) creditsfade = 0;
    }
}

void CreditsPages::clear() { startFields<CreditsPages>(*this, kFields); }

std::vector<CreditsPages::Line> CreditsPages::lines() const {
    if (createdby) return kCreatedBy;
    if (soundandmusic) return kSoundAndMusic;
    if (specialthanks) return kSpecialThanks;
    if (finalscore) return kFinalPage;
    return {};
}

void CreditsPages::draw(rt::Canvas& canvas) const {
    for (const Line& line : lines())
        canvas.text("fnt_TitleScreen", line.text, 600, line.y, rt::kWhite, creditsfade, rt::HAlign::Center);
}

void CreditsPages::trace(rt::FieldList& out) const { traceFields<CreditsPages>(*this, kFields, out); }

}  // namespace zeppik
