#pragma once
#include <string>

#include "runtime/canvas.h"

namespace rt::headless {

// Writes each draw call as a JSON object for the trace and passes it on to a real
// canvas when there is one (a screenshot frame).
class DrawRecorder final : public Canvas {
public:
    explicit DrawRecorder(Canvas* next = nullptr) : next_(next) {}
    void begin(Canvas* next) {
        next_ = next;
        json_.clear();
        count_ = 0;
        particles_ = false;
    }
    // The frame's draws as the members of a JSON array.
    const std::string& json() const { return json_; }
    // Particles are drawn above everything but are not the game's draw calls: the trace
    // lists them as effects.
    void beginParticles() override {
        particles_ = true;
        if (next_) next_->beginParticles();
    }

    void clear(Color background) override;
    void sprite(const Sprite& s, int image, double x, double y, double xscale, double yscale,
                double angle, Color color, double alpha, Blend blend) override;
    void text(std::string_view font, std::string_view text, double x, double y, Color color,
              double alpha, HAlign align) override;
    // Recorded as the plain text with one key more: "outline":{"width":W,"color":"#RRGGBB"}.
    void text(std::string_view font, std::string_view text, double x, double y, Color color,
              double alpha, HAlign align, const TextOutline& outline) override;
    void rect(double x1, double y1, double x2, double y2, Color color, double alpha) override;

private:
    void open(const char* op);
    void textRecord(std::string_view font, std::string_view text, double x, double y, Color color, double alpha,
                    HAlign align);
    Canvas* next_;
    std::string json_;
    int count_ = 0;
    bool particles_ = false;
};

}  // namespace rt::headless
