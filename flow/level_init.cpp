#include "flow/level_init.h"

#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

namespace {
// Every instance of every kind the reset removes in that round, kind after kind in the
// table's order.
void removeRound(rt::World& world, Reset round) {
    for (const KindInfo& kind : kindTable())
        if (kind.reset == round) world.each(kind.id, [](rt::Instance& i) { i.destroy(); });
}
}  // namespace

void LevelInit(Game& game) {
    GameState& g = game.state();
    rt::World& w = game.world();

    if (g.Player2Character == g.Player1Character) g.Player2Character = g.Player1Character == 9 ? 8 : 9;
    g.clear(Group::PowerUp);
    removeRound(w, Reset::First);
    g.clear(Group::Immunity);
    removeRound(w, Reset::Second);
    g.Player1Attack = g.Player2Attack = 0;
    g.Player1Movement = g.Player2Movement = 1;
}

}  // namespace zeppik
