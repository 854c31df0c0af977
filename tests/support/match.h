#pragma once
// Starting a match straight from a test, as the title screen's match start does.
#include "base/kinds.h"
#include "base/sounds.h"
#include "battle/fleet/ship.h"
#include "flow/level_select.h"
#include "tests/support/game_harness.h"

namespace testing_support {

struct MatchSetup {
    int level = 1;
    int pilot1 = 8, pilot2 = 12;
    int onePlayer = 1, twoPlayer = 0, skirmish = 0;
};

// Runs the splash out, sets the mode, level and pilots, and creates the level catalogue
// between two frames; the next frame is the card's first.
inline void startMatch(GameHarness& h, const MatchSetup& m = {}) {
    if (h.frame() < 350) h.skipSplash();
    zeppik::GameState& g = h.g();
    g.OnePlayer = m.onePlayer;
    g.TwoPlayer = m.twoPlayer;
    g.Skirmish = m.skirmish;
    g.Level[std::size_t(m.level)] = 1;
    g.Player1Character = m.pilot1;
    g.Player2Character = m.pilot2;
    h.world().each(zeppik::objectKind("obj_TitleScreen"), [](rt::Instance& i) { i.destroy(); });
    h.world().create<zeppik::LevelSelect>(0, 0);
}

// Runs the 100 frames of the first card: the level is built in the last of them.
inline void startBattle(GameHarness& h, const MatchSetup& m = {}) {
    startMatch(h, m);
    h.run(100);
}

// Starts the match and builds its level at once, between frames, so nothing has moved yet.
inline zeppik::LevelSelect& buildNow(GameHarness& h, int level) {
    startMatch(h, {.level = level});
    auto* catalogue = h.first<zeppik::LevelSelect>("obj_LevelSelect");
    catalogue->onAlarm(zeppik::LevelSelect::kBuildAlarm);
    return *catalogue;
}

// Whether the instance of that id is still in the world.
inline bool stillThere(GameHarness& h, rt::KindId kind, int id) {
    bool present = false;
    h.world().each(kind, [&](rt::Instance& i) { present |= i.id() == id; });
    return present;
}

// How many power-ups lie on the field.
inline int powerUps(GameHarness& h) {
    int n = 0;
    for (const rt::Instance* i : h.world().instances()) n += i->kindName().ends_with("PU");
    return n;
}

// A ship that must be there (a missing one fails the test), and one that may be absent.
inline zeppik::Ship* ship(GameHarness& h, zeppik::Side side, int slot) {
    return h.first<zeppik::Ship>(zeppik::Ship::kindOf(side, slot));
}
inline zeppik::Ship* findShip(GameHarness& h, zeppik::Side side, int slot) {
    return h.find<zeppik::Ship>(zeppik::Ship::kindOf(side, slot));
}

inline void destroyFleet(GameHarness& h, zeppik::Side side) {
    for (int slot = 1; slot <= zeppik::kShipsPerSide; ++slot) ship(h, side, slot)->alpha = 0;
}

// Whether the frame played the sound; named from the sound table, so a misspelt sound
// cannot pass a check that it was not played.
inline bool played(const rt::FrameLog& log, zeppik::Snd sound) {
    for (const auto& s : log.sounds)
        if (s.sound == zeppik::soundName(sound) && s.op == rt::SoundCall::Op::Play) return true;
    return false;
}

}  // namespace testing_support
