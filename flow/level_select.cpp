#include "flow/level_select.h"

#include <string>

#include "fleet/ship.h"
#include "flow/backdrop.h"
#include "flow/level_init.h"
#include "flow/levels.h"
#include "flow/phazes.h"
#include "flow/planet.h"

namespace zeppik {

void LevelSelect::onCreate() {
    LevelInit(game());
    setAlarm(1, 100);
    alpha = 1;
    depth = -2000;  // the card covers everything that outlives a match reset
}

void LevelSelect::onAlarm(int n) {
    if (n == 1) build();
}

// The whole level in one frame: backdrop, planet, dispatcher (with its phase clock), then
// the fleets at their posts; the battle-built flag turns 0 once everything exists.
void LevelSelect::build() {
    if (const int level = g().level()) {
        const LevelRow& row = levelRow(level);
        world().create<Backdrop>(x, y);
        world().create<Planet>(row.planet.x, row.planet.y);
        world().create<Phazes>(x, y);
        for (Side side : {Side::Tri, Side::Cir})
            for (int slot = 1; slot <= kShipsPerSide; ++slot) {
                const Point p = post(row.formation, side, slot);
                world().create<Ship>(p.x, p.y, side, slot);
            }
        alpha = 0;
    }
    sound(Snd::NextRound);
}

void LevelSelect::onDraw(rt::Canvas& canvas) {
    if (world().exists(Backdrop::kKind)) return;
    canvas.rect(0, 0, 1400, 900, rt::kBlack, 1);
    const int level = g().level();
    if (level == 21) canvas.text("fnt_TitleScreen", "Mothership", 500, 300, rt::kWhite, 1, rt::HAlign::Left);
    else if (level >= 1)
        canvas.text("fnt_TitleScreen", "Level " + std::to_string(level), 530, 300, rt::kWhite, 1, rt::HAlign::Left);
}

}  // namespace zeppik
