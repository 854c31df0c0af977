#pragma once
#include <cstdint>

namespace rt {

// An instance's animation position, counted exactly. A speed such as 0.2 is a small fraction
// n/d, so the position is kept as a whole number of 1/d steps and the frame it shows is derived
// from it: at 0.2 each frame shows for exactly 5 steps, and the value read back is the plain
// decimal (0.6, not 0.6000000000000001). Game code keeps writing the frame and the speed as
// plain numbers; the clock notices a written value and counts on from it. A start or a speed
// that is no small fraction falls back to adding in floating point.
class AnimationClock {
public:
    // One step: advances `image` by `speed` and wraps it into [0, frames).
    void advance(double& image, double speed, int frames);

private:
    void sync(double image, double speed);

    std::int64_t position_ = 0;  // in units of 1 / unit_
    std::int64_t stride_ = 0;    // the speed, in the same units
    std::int64_t unit_ = 0;      // 0: not counting exactly
    bool synced_ = false;
    double image_ = 0, speed_ = 0;  // the values as this clock last left them
};

}  // namespace rt
