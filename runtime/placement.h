#pragma once
#include "runtime/sprite.h"

namespace rt {

struct Box {
    double x1, y1, x2, y2;
    bool intersects(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// What of an instance decides where its mask lies.
struct Pose {
    const Sprite* sprite = nullptr;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    bool operator==(const Pose&) const = default;
};

// Where an instance's mask lies in the field: its sprite's pixels under the instance's
// position, scale (negative mirrors) and angle.
class Placement {
public:
    Placement() = default;  // touches nothing
    explicit Placement(const Pose& pose);
    bool valid() const { return mask_ != nullptr; }
    const Box& box() const { return box_; }
    bool contains(double px, double py) const;

private:
    const Mask* mask_ = nullptr;
    double x_ = 0, y_ = 0, ox_ = 0, oy_ = 0, c_ = 1, s_ = 0, ixs_ = 1, iys_ = 1;
    Box box_{0, 0, 0, 0};
};

bool overlap(const Placement& a, const Placement& b);

}  // namespace rt
