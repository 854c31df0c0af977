#pragma once
#include "runtime/random.h"

namespace zeppik {

// The pilot draw: a pilot number from 9 to 19, each equally likely, for a side whose pilot
// is not chosen by hand. Zeppik (8) is never drawn: only a campaign player flies him by
// choice.
int pilotDraw(rt::Random& random);

}  // namespace zeppik
