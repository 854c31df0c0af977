#pragma once

namespace rt {
class Instance;
}

namespace zeppik {

class Laser;

// A laser that touches a repulser field is turned back: both speed components are negated
// and each is pushed up to 5 px a frame away from the field's centre on its own axis (the
// vertical draw first). Exactly level with the centre, or exactly above or below it, it is
// not turned.
void turnBack(Laser& laser, const rt::Instance& field);

// A fired laser at a field of the fleet it strikes: the field flashes, the laser turns back,
// hands its speeds and scales to the reflected laser that replaces it there at once, and
// ends at the start of the next frame. A reflected laser bounces off any field and flies on.
void meetField(Laser& laser, rt::Instance& field);

}  // namespace zeppik
