/*
 * Stores each drawing call as a Call in the order received, so that replay() can issue the same
 * sequence to another canvas. The fields of a Call are shared between operations, and replay()
 * must read them back the way the recording method filled them.
 */
#include "bench/recorded_frame.h"

namespace bench {

// Recorded like the other calls; it does not empty calls_.
void RecordedFrame::clear(rt::Color background) {
    Call c(Op::Clear);
    c.color = background;
    calls_.push_back(c);
}

void RecordedFrame::sprite(const rt::Sprite& s, int image, double x, double y, double xscale, double yscale,
                           double angle, rt::Color color, double alpha, rt::Blend blend) {
    Call c(Op::Sprite);
    // Only the address is kept, so the sprite must outlive the recording.
    c.sprite = &s;
    c.image = image;
    c.x = x, c.y = y, c.a = xscale, c.b = yscale, c.angle = angle;
    c.color = color, c.alpha = alpha, c.blend = blend;
    calls_.push_back(c);
}

void RecordedFrame::text(std::string_view font, std::string_view text, double x, double y, rt::Color color,
                         double alpha, rt::HAlign align) {
    Call c(Op::Text);
    c.x = x, c.y = y, c.color = color, c.alpha = alpha;
    c.font = font, c.text = text, c.align = align;
    calls_.push_back(std::move(c));
}

void RecordedFrame::rect(double x1, double y1, double x2, double y2, rt::Color color, double alpha) {
    Call c(Op::Rect);
    // Here a and b hold the second corner, where a sprite keeps its scales.
    c.x = x1, c.y = y1, c.a = x2, c.b = y2, c.color = color, c.alpha = alpha;
    calls_.push_back(c);
}

void RecordedFrame::beginParticles() { calls_.push_back(Call{Op::Particles}); }

// Leaves the recording unchanged, so it can be repeated. A new Op needs a case here, or its calls
// are skipped silently.
void RecordedFrame::replay(rt::Canvas& target) const {
    for (const Call& c : calls_) {
        switch (c.op) {
            case Op::Clear: target.clear(c.color); break;
            case Op::Sprite:
                target.sprite(*c.sprite, c.image, c.x, c.y, c.a, c.b, c.angle, c.color, c.alpha, c.blend);
                break;
            case Op::Text: target.text(c.font, c.text, c.x, c.y, c.color, c.alpha, c.align); break;
            case Op::Rect: target.rect(c.x, c.y, c.a, c.b, c.color, c.alpha); break;
            case Op::Particles: target.beginParticles(); break;
        }
    }
}

}  // namespace bench
