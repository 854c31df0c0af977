#pragma once
#include <cmath>

namespace rt {

// Cosine and sine of degrees, exact at the right angles so that axis-aligned motion
// leaves no rounding dust in positions.
inline double dcos(double deg) {
    const double r = std::fmod(deg, 360.0);
    const double q = r < 0 ? r + 360.0 : r;
    if (q == 0) return 1;
    if (q == 90 || q == 270) return 0;
    if (q == 180) return -1;
    return std::cos(q * M_PI / 180.0);
}
inline double dsin(double deg) { return dcos(deg - 90.0); }

// Direction of a vector in degrees counterclockwise on screen (y grows downward), in [0, 360).
inline double pointDirection(double dx, double dy) {
    double d = std::atan2(-dy, dx) * 180.0 / M_PI;
    if (d < 0) d += 360.0;
    return d;
}

}  // namespace rt
