#pragma once
#include <cmath>

namespace zeppik {

// Opacities, scales and fades are counted in equal steps; comparing with this tolerance
// lets a value stepped toward a bound meet it exactly.
inline constexpr double kTolerance = 1e-9;

inline bool same(double a, double b) { return a - b < kTolerance && b - a < kTolerance; }
inline bool below(double a, double b) { return a < b - kTolerance; }
inline bool above(double a, double b) { return a > b + kTolerance; }

// A value counted in steps of 1/perUnit (0.1 is counted(v, 10)), put back on its step so
// that floating-point error never builds up: a tilt stepped 100 times by 0.1 is exactly 10.
inline double counted(double v, int perUnit) { return std::round(v * perUnit) / perUnit; }

}  // namespace zeppik
