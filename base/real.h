#pragma once

namespace zeppik {

// Opacities, scales and fades are counted in equal steps; comparing with this tolerance
// lets a value stepped toward a bound meet it exactly.
inline constexpr double kTolerance = 1e-9;

inline bool same(double a, double b) { return a - b < kTolerance && b - a < kTolerance; }
inline bool below(double a, double b) { return a < b - kTolerance; }
inline bool above(double a, double b) { return a > b + kTolerance; }

}  // namespace zeppik
