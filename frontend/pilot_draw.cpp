/*
 * Maps a whole draw of 1 to 11 through a table, so a draw of 2 gives pilot 13.
 */
#include "frontend/pilot_draw.h"

namespace zeppik {

int pilotDraw(rt::Random& random) {
    static constexpr int kByDraw[11] = {9, 13, 14, 12, 10, 11, 15, 16, 17, 18, 19};
    return kByDraw[random.whole(1, 11) - 1];
}

}  // namespace zeppik
