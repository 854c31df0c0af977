#include "frontend/pilot_button.h"

#include <iterator>
#include <string>

#include "base/kinds.h"
#include "base/pilots.h"
#include "base/real.h"
#include "frontend/title_screen.h"

namespace zeppik {

namespace {
// By pilot number 8 to 19: top row Cheese, Hamburger, Bee, Unicorn; middle row Fish,
// Zeppik, Cow, Ghost; bottom row Mouse, Taco, Penguin, Octopus.
constexpr PilotButton::Point kGrid[] = {
    {550, 350}, {550, 250}, {550, 450}, {450, 250}, {650, 350}, {450, 350},
    {650, 450}, {650, 250}, {750, 250}, {750, 350}, {450, 450}, {750, 450},
};
static_assert(std::size(kGrid) == kPilots, "the pilot grid kGrid needs a point for each of the kPilots pilots");

int index(int pilot) { return pilot - kFirstPilot; }

constexpr double kPilotScale = 1.2;  // the pilot fills its porthole
}  // namespace

namespace {
const std::vector<rt::KindId> kKinds = [] {
    std::vector<std::string> names;
    for (int pilot = kFirstPilot; pilot <= kLastPilot; ++pilot) names.push_back(pilotButtonName(pilot));
    return kindsNamed(names);
}();
}  // namespace

rt::KindId PilotButton::kindOf(int pilot) { return kKinds.at(std::size_t(index(pilot))); }

PilotButton::Point PilotButton::gridPoint(int pilot) { return kGrid[index(pilot)]; }

void PilotButton::onCreate() {
    x = gridPoint(pilot_).x;
    y = gridPoint(pilot_).y;
    alpha = 0;
    // The button's image is the porthole, so its touch area is the whole round face; the pilot
    // is drawn inside it, at the porthole's frame.
    sprite = &world().sprite(kindSprite(kind()));
    pilotSprite_ = &world().sprite(kindSprite(kind(), 1));
    image = world().random().whole(1, 8) % sprite->frames;
    imageSpeed = 0.2;
}

void PilotButton::onStep() {
    alpha += 0.01;
    if (!below(alpha, 1)) alpha = 1;
}

void PilotButton::onHeld() {
    TitleScreen* title = titleScreen(world());
    if (!title || title->selecttimer != 1) return;
    GameState& s = g();
    s.CharacterSelect = 0;
    title->setAlarm(0, 1);
    s.Level[1] = 1;
    for (int level = 2; level <= 10; ++level) s.Level[std::size_t(level)] = 0;
    s.Player1Character = pilot_;
    sound(Snd::Click);
}

// The porthole, then its pilot at the same animation frame.
void PilotButton::onDraw(rt::Canvas& canvas) {
    Instance::onDraw(canvas);
    canvas.sprite(*pilotSprite_, frame(), x, y, kPilotScale, kPilotScale, 0, rt::kWhite, alpha);
}

}  // namespace zeppik
