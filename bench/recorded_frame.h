#pragma once
// One frame's draw calls kept as they were made, to be drawn again on any canvas.
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace bench {

class RecordedFrame final : public rt::Canvas {
public:
    void clear(rt::Color background) override;
    void sprite(const rt::Sprite& s, int image, double x, double y, double xscale, double yscale,
                double angle, rt::Color color, double alpha, rt::Blend blend) override;
    void text(std::string_view font, std::string_view text, double x, double y, rt::Color color,
              double alpha, rt::HAlign align) override;
    void rect(double x1, double y1, double x2, double y2, rt::Color color, double alpha) override;
    void beginParticles() override;

    void replay(rt::Canvas& target) const;
    std::size_t size() const { return calls_.size(); }

private:
    enum class Op { Clear, Sprite, Text, Rect, Particles };
    struct Call {
        explicit Call(Op o) : op(o) {}
        Op op;
        const rt::Sprite* sprite = nullptr;
        int image = 0;
        double x = 0, y = 0, a = 0, b = 0, angle = 0;  // a, b: the scales, or the rectangle's far corner
        rt::Color color;
        double alpha = 1;
        rt::Blend blend = rt::Blend::Normal;
        std::string font, text;
        rt::HAlign align = rt::HAlign::Left;
    };
    std::vector<Call> calls_;
};

}  // namespace bench
