#pragma once
#include "runtime/program.h"

namespace zeppik {

// Every sprite, sound and font the game asks for by name: the sprites of the kind table's
// rows and the particle shapes, the sound table, the fonts its texts are drawn in. The
// platforms hold the asset tables against it before the first frame.
rt::AssetNames assetsNamed();

}  // namespace zeppik
