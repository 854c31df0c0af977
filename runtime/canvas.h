#pragma once
#include <string_view>

#include "runtime/color.h"
#include "runtime/sprite.h"

namespace rt {

enum class HAlign { Left, Center, Right };
enum class Blend { Normal, Add };

// A rim drawn round every glyph of a text, under its fill and in the same draw, so text of any
// colour stands out from what lies beneath it. `width` is in field pixels; 0 draws none.
struct TextOutline {
    double width = 0;
    Color color = kBlack;
};

// Everything the game draws goes through this, in the 1280x720 field's coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear(Color background) = 0;
    // image is taken modulo the sprite's frame count; angle in degrees counterclockwise;
    // negative scales mirror; color multiplies the image; alpha above 1 draws opaque.
    virtual void sprite(const Sprite& s, int image, double x, double y, double xscale,
                        double yscale, double angle, Color color, double alpha,
                        Blend blend = Blend::Normal) = 0;
    // (x, y) is the top-left corner of left-aligned text, the top centre of centred text and
    // the top-right corner of right-aligned text; '\n' starts a new line.
    virtual void text(std::string_view font, std::string_view text, double x, double y,
                      Color color, double alpha, HAlign align) = 0;
    // The same text with an outline round it; the fill stands where it would without one. A
    // canvas that keeps no pixels may take it as the plain text.
    virtual void text(std::string_view font, std::string_view text, double x, double y, Color color,
                      double alpha, HAlign align, const TextOutline& /*outline*/) {
        this->text(font, text, x, y, color, alpha, align);
    }
    virtual void rect(double x1, double y1, double x2, double y2, Color color, double alpha) = 0;
    // The world says when it moves from the objects to the particle effects above them.
    virtual void beginParticles() {}
};

}  // namespace rt
