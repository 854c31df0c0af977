/*
 * Turns a pose into a bounding box and an inverse transform, then tests points and pairs of masks
 * with them. The constructor works out both once; contains() maps a field point back to sprite
 * pixels, and overlap() calls it for points in the area the two boxes share. The mask is held by
 * pointer, so it must outlive the placement.
 */
#include "runtime/placement.h"

#include <algorithm>
#include <cmath>

#include "runtime/angles.h"

namespace rt {

Placement::Placement(const Pose& inst) {
    // A zero scale has no reciprocal, so it leaves the placement invalid, as a missing sprite
    // does.
    if (!inst.sprite || inst.xscale == 0 || inst.yscale == 0) return;
    const Mask& mask = inst.sprite->mask();
    if (mask.empty()) return;
    mask_ = &mask;
    x_ = inst.x;
    y_ = inst.y;
    ox_ = inst.sprite->originX;
    oy_ = inst.sprite->originY;
    c_ = dcos(inst.angle);
    s_ = dsin(inst.angle);
    ixs_ = 1.0 / inst.xscale;
    iys_ = 1.0 / inst.yscale;
    // Field point of a local pixel point: scale about the origin, then turn counterclockwise.
    const double xs = inst.xscale, ys = inst.yscale;
    auto corner = [&](double lx, double ly) {
        const double u = (lx - ox_) * xs, v = (ly - oy_) * ys;
        return std::pair{x_ + c_ * u + s_ * v, y_ - s_ * u + c_ * v};
    };
    const auto p = {corner(mask_->left, mask_->top), corner(mask_->right, mask_->top),
                    corner(mask_->left, mask_->bottom), corner(mask_->right, mask_->bottom)};
    // Starts inside out, so the first corner replaces all four sides.
    box_ = {1e300, 1e300, -1e300, -1e300};
    for (auto [px, py] : p) {
        box_.x1 = std::min(box_.x1, px);
        box_.y1 = std::min(box_.y1, py);
        box_.x2 = std::max(box_.x2, px);
        box_.y2 = std::max(box_.y2, py);
    }
}

bool Placement::contains(double px, double py) const {
    if (!mask_) return false;
    if (px < box_.x1 || px > box_.x2 || py < box_.y1 || py > box_.y2) return false;
    const double dx = px - x_, dy = py - y_;
    // Undoes the turn first, then the scale: at angle 0 and scale 2, a point 6 right of x_ lies 3
    // pixels right of the origin.
    const double u = c_ * dx - s_ * dy, v = s_ * dx + c_ * dy;
    return mask_->contains(ox_ + u * ixs_, oy_ + v * iys_);
}

// Samples the shared pixels of both boxes at their centres, as a pixel-exact test would.
bool overlap(const Placement& a, const Placement& b) {
    if (!a.valid() || !b.valid() || !a.box().intersects(b.box())) return false;
    const double x1 = std::max(a.box().x1, b.box().x1), x2 = std::min(a.box().x2, b.box().x2);
    const double y1 = std::max(a.box().y1, b.box().y1), y2 = std::min(a.box().y2, b.box().y2);
    // For a shared span of 2.7 to 4.2, 2.5 is skipped, 3.5 is tested and 4.5 ends the loop.
    for (double py = std::floor(y1) + 0.5; py < y2; py += 1.0) {
        if (py < y1) continue;
        for (double px = std::floor(x1) + 0.5; px < x2; px += 1.0)
            if (px >= x1 && a.contains(px, py) && b.contains(px, py)) return true;
    }
    return false;
}

}  // namespace rt
