#include "runtime/animation.h"

#include <cmath>

namespace rt {

namespace {
// The largest denominator tried; a speed in hundredths or thousandths of a frame still counts exactly.
constexpr std::int64_t kLargestUnit = 1000;
// Keeps the counts, and a turn of them, far from overflow.
constexpr double kLargestValue = 1e12;

// The whole number of 1/unit steps that is v, if the nearest double to that fraction is v itself.
bool countsIn(double v, std::int64_t unit, std::int64_t& count) {
    const double scaled = std::round(v * double(unit));
    if (!(std::fabs(scaled) < kLargestValue)) return false;
    count = std::int64_t(scaled);
    return double(count) / double(unit) == v;
}
}  // namespace

// The smallest unit in which both the frame and the speed are whole counts; none: 0.
void AnimationClock::sync(double image, double speed) {
    for (unit_ = 1; unit_ <= kLargestUnit; ++unit_)
        if (countsIn(image, unit_, position_) && countsIn(speed, unit_, stride_)) return;
    unit_ = 0;
}

void AnimationClock::advance(double& image, double speed, int frames) {
    if (frames < 1) frames = 1;
    if (!synced_ || image != image_ || speed != speed_) sync(image, speed);
    synced_ = true;
    if (unit_ > 0) {
        const std::int64_t cycle = unit_ * frames;
        position_ = ((position_ + stride_) % cycle + cycle) % cycle;
        image = double(position_) / double(unit_);
    } else {
        image = std::fmod(image + speed, double(frames));
        if (image < 0) image += frames;
        if (image >= frames) image = 0;  // a sliver below 0 that rounded up to a whole turn
    }
    image_ = image;
    speed_ = speed;
}

}  // namespace rt
