/*
 * Builds collision masks from the alpha of sprite images, tests points against them and holds the
 * sprites by name. buildMask folds all frames into one Mask, whose box and kind then decide what
 * contains answers. A Sprite has its mask ready or reaches it through a LazyMask, and SpriteSet
 * owns the sprites along with the work that makes such masks.
 */
#include "runtime/sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

bool Mask::contains(double lx, double ly) const {
    // Negating the whole range test makes a NaN coordinate fail as well. Ruling out empty boxes
    // keeps the ellipse's radii above zero.
    if (empty() || !(lx >= left && lx < right && ly >= top && ly < bottom)) return false;
    switch (kind) {
        case MaskKind::Rectangle:
            return true;
        case MaskKind::Ellipse: {
            const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
            // Distances are scaled by the radii: in a box 10 wide and 4 high, (9, 3) gives 0.8 and
            // 0.5, whose squares add up to 0.89, so it is inside.
            const double dx = (lx - (left + rx)) / rx, dy = (ly - (top + ry)) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
        case MaskKind::Precise:
            return bits[std::size_t(int(ly)) * std::size_t(width) + std::size_t(int(lx))] != 0;
    }
    return false;
}

Mask buildMask(MaskKind kind, const unsigned char* rgba, int stripWidth, int height, int pitch,
               int frames) {
    Mask m;
    m.kind = kind;
    m.width = frames > 0 ? stripWidth / frames : 0;
    m.height = height;
    m.bits.assign(std::size_t(m.width) * std::size_t(m.height), 0);
    // The box starts inside out, left at the width and right at 0, so the first opaque pixel sets
    // all four edges. If none is found, right stays at or below left and the box is zeroed after
    // the loops.
    m.left = m.width;
    m.top = m.height;
    for (int f = 0; f < frames; ++f)
        for (int yy = 0; yy < height; ++yy)
            for (int xx = 0; xx < m.width; ++xx) {
                // Frames lie side by side: in a 96 pixel strip of 3 frames, pixel 5 of frame 2 is
                // column 2 * 32 + 5 = 69, its alpha at byte 279 of the row.
                const unsigned char a = rgba[std::size_t(yy) * pitch + std::size_t(f * m.width + xx) * 4 + 3];
                if (a < 128) continue;
                m.bits[std::size_t(yy) * m.width + xx] = 1;
                m.left = std::min(m.left, xx);
                m.top = std::min(m.top, yy);
                m.right = std::max(m.right, xx + 1);
                m.bottom = std::max(m.bottom, yy + 1);
            }
    if (m.right <= m.left) m.left = m.top = m.right = m.bottom = 0;
    if (kind != MaskKind::Precise) m.bits.clear();
    return m;
}

const Mask& LazyMask::get() {
    if (const std::string& fault = settle(); !fault.empty()) throw std::runtime_error(fault);
    return mask_;
}

void Sprite::setMask(Mask m) {
    mask_ = std::move(m);
    // mask() prefers later_ whenever it is set, so leaving it would hide the new mask.
    later_.reset();
}

void Sprite::setMask(std::shared_ptr<LazyMask> later) { later_ = std::move(later); }

const Sprite& SpriteSet::add(Sprite s) {
    auto owned = std::make_unique<Sprite>(std::move(s));
    const Sprite* ref = owned.get();
    std::unique_ptr<Sprite>& slot = sprites_[ref->name];
    // A sprite of the same name takes over the old one's place in the order. The pointer is
    // swapped before the slot is reassigned, since that destroys the old sprite and ends any
    // reference to it.
    if (slot) std::replace(order_.begin(), order_.end(), static_cast<const Sprite*>(slot.get()), ref);
    else order_.push_back(ref);
    slot = std::move(owned);
    return *ref;
}

const Sprite* SpriteSet::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteSet::get(std::string_view name) const {
    if (const Sprite* s = find(name)) return *s;
    throw std::runtime_error("unknown sprite " + std::string(name));
}

std::vector<const Sprite*> SpriteSet::all() const { return order_; }

void SpriteSet::checkMaskWork() const {
    if (!work_) return;
    if (std::string fault = work_->fault(); !fault.empty()) throw std::runtime_error(fault);
}

void SpriteSet::finishMaskWork() {
    if (work_) work_->finish();
}

}  // namespace rt
