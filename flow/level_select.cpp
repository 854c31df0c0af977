#include "flow/level_select.h"

#include <string>

#include "battle/combat/meteor.h"
#include "battle/fleet/ship.h"
#include "flow/backdrop.h"
#include "flow/background_meteor.h"
#include "flow/level_init.h"
#include "flow/levels.h"
#include "flow/meteor_streams.h"
#include "flow/phazes.h"
#include "flow/planet.h"

namespace zeppik {

void LevelSelect::onCreate() {
    LevelInit(game());
    setAlarm(kBuildAlarm, 100);
    alpha = 1;
    depth = -2000;  // the card covers everything that outlives a match reset
}

void LevelSelect::onAlarm(int n) {
    if (n == kBuildAlarm) build();
    if (n == int(Stream::Alarm0)) wave(Stream::Alarm0);
    if (n == int(Stream::Alarm11)) wave(Stream::Alarm11);
}

void LevelSelect::spawn(const Scatters& scatters) {
    rt::World& w = world();
    for (const Scatter& s : scatters)
        for (int i = 0; i < s.count; ++i) {
            const double px = s.x.from(w.random());
            const double py = s.y.from(w.random());
            switch (s.spawn) {
                case Spawn::LargeMeteor: w.create<LargeMeteor>(px, py); break;
                case Spawn::SmallMeteor: w.create<SmallMeteor>(px, py); break;
                case Spawn::BackgroundMeteor: w.create<BackgroundMeteor>(px, py); break;
            }
        }
}

// The whole level in one frame: backdrop, planet, dispatcher (with its phase clock), then the
// level's pieces in its own order; the battle-built flag turns 0 once everything exists.
void LevelSelect::build() {
    if (const int level = g().level()) {
        const LevelRow& row = levelRow(level);
        world().create<Backdrop>(x, y);
        world().create<Planet>(row.planet.x, row.planet.y);
        world().create<Phazes>(x, y);
        for (Piece piece : row.pieces) switch (piece) {
                case Piece::Fleets:
                    eachSlot([&](Side side, int slot) {
                        const Point p = post(row.formation, side, slot);
                        world().create<Ship>(p.x, p.y, side, slot);
                    });
                    break;
                case Piece::Background: spawn(row.background); break;
                case Piece::Meteors: spawn(row.meteors); break;
                case Piece::Timers:
                    if (row.stream0) setAlarm(int(Stream::Alarm0), 1);
                    if (row.stream11) setAlarm(int(Stream::Alarm11), 1);
                    break;
            }
        alpha = 0;
    }
    sound(Snd::NextRound);
}

// A stream's timer ran out: the wave of the level whose flag is set now, or the stream ends.
void LevelSelect::wave(Stream stream) {
    const Wave* w = streamWave(stream, g().level());
    if (!w) return;
    spawn(w->objects);
    setAlarm(int(stream), w->rearm.from(world().random()));
}

void LevelSelect::onDraw(rt::Canvas& canvas) {
    if (world().exists(Backdrop::kKind)) return;
    canvas.rect(0, 0, 1400, 900, rt::kBlack, 1);
    const int level = g().level();
    if (mothershipLevel(g())) canvas.text("fnt_TitleScreen", "Mothership", 500, 300, rt::kWhite, 1, rt::HAlign::Left);
    else if (level >= 1)
        canvas.text("fnt_TitleScreen", "Level " + std::to_string(level), 530, 300, rt::kWhite, 1, rt::HAlign::Left);
}

}  // namespace zeppik
