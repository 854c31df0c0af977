/*
 * Writes the default settings before it requests the title screen, then removes itself.
 */
#include "flow/init.h"

namespace zeppik {

void Init::onCreate() {
    GameState& s = g();
    s.GameType = 1;
    s.Sound = 1;
    s.Music = 1;
    s.ShipCount = 5;
    s.Difficulty = 2;
    s.Pickup = 1;
    game().request(Request::TitleScreen);
    destroy();
}

}  // namespace zeppik
