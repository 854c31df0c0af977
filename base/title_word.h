#pragma once
#include "runtime/canvas.h"

namespace zeppik {

// The title word "Zeppik" in fnt_Brennix at (400, 90) with its three dots in fnt_Dot on
// y 170, white, at one opacity. The title screen and the closing sequence both draw it.
void drawTitleWord(rt::Canvas& canvas, double alpha);

}  // namespace zeppik
