/*
 * Keeps an instance's derived state in step with its basic fields: the cached mask placement, the
 * frame drawn and both forms of its velocity. The component setters go through fromVector(), the
 * polar ones through setMotion(). destroy() frees nothing; it marks the instance and tells the
 * Endings it shares with the world.
 */
#include "runtime/instance.h"

#include <cmath>

#include "runtime/angles.h"
#include "runtime/placement.h"

namespace rt {

struct Instance::Placed {
    Pose pose;
    Placement placement;
};

Instance::Instance(KindId kind) : kind_(kind) {}
Instance::~Instance() = default;

const Placement& Instance::placement() const {
    const Pose now{sprite, x, y, xscale, yscale, angle};
    // The pose is compared on each call because its fields are public and change without notice.
    if (!placed_) placed_ = std::make_unique<Placed>(Placed{now, Placement(now)});
    else if (!(placed_->pose == now)) *placed_ = Placed{now, Placement(now)};
    return placed_->placement;
}

const std::string& Instance::kindName() const { return rt::kindName(kind_); }

void Instance::destroy() {
    if (destroyed_) return;
    // Set before onDestroy(), so a handler that calls destroy() again returns at once.
    destroyed_ = true;
    if (endings_) {
        endings_->anyThisFrame = true;
        leftInContacts_ = endings_->duringContacts;
    }
    onDestroy();
}

void Instance::onDraw(Canvas& canvas) {
    if (sprite) canvas.sprite(*sprite, frame(), x, y, xscale, yscale, angle, color, alpha);
}

int Instance::frame() const {
    const int frames = sprite && sprite->frames > 0 ? sprite->frames : 1;
    const int f = int(std::floor(image)) % frames;
    // The remainder keeps the sign: image -0.5 floors to -1, which in 4 frames becomes 3.
    return f < 0 ? f + frames : f;
}

void Instance::setAlarm(int n, double frames) {
    const long rounded = std::lround(frames);
    // 0.5 rounds to 1, but 0.4 rounds to 0 and disarms.
    alarms_[std::size_t(n)] = rounded > 0 ? int(rounded) : -1;
}

namespace {
// Keeps speed and direction as they were when the vector is zero, as a still object
// keeps facing where it went.
void fromVector(double h, double v, double& speed, double& direction) {
    speed = std::hypot(h, v);
    if (speed > 0) direction = pointDirection(h, v);
}
}  // namespace

void Instance::setHspeed(double h) {
    hspeed_ = h;
    fromVector(hspeed_, vspeed_, speed_, direction_);
}

void Instance::setVspeed(double v) {
    vspeed_ = v;
    fromVector(hspeed_, vspeed_, speed_, direction_);
}

void Instance::setSpeed(double s) { setMotion(direction_, s); }

void Instance::setDirection(double degrees) { setMotion(degrees, speed_); }

void Instance::setMotion(double degrees, double s) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    direction_ = d;
    speed_ = s;
    hspeed_ = s * dcos(d);
    // y grows downwards, so a positive sine (upward) gives a negative vspeed.
    vspeed_ = -s * dsin(d);
}

}  // namespace rt
