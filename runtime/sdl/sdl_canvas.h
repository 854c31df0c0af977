#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/sdl/font_table.h"

struct SDL_Renderer;

namespace rt::sdl {

struct RenderCall;

inline constexpr int kFieldWidth = 1280;
inline constexpr int kFieldHeight = 720;

// The game's canvas over an SDL renderer. Field coordinates are mapped by the view (scale,
// then offset) onto the target, which letterboxes the field. Sprites are rasterised from
// their SVG near the size they are drawn at (the view's scale times their own) and cached, so
// they stay crisp at any scale and window size; fonts open at their size times the scale. With
// a software renderer, what it would stretch or turn anew every frame is stretched once and
// kept, and the part of a large turned sprite that shows is turned by hand, pixel for pixel as
// the renderer would. The renderer must outlive the canvas.
class SdlCanvas final : public rt::Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const rt::SpriteSet& sprites, std::vector<FontSpec> fonts);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void setView(double scale, int offsetX, int offsetY);
    double scale() const;
    // From now on sprites are rasterised on a thread of their own, every one at its own size to
    // begin with, so the first frames do not stall; until then each is made when first drawn.
    void preload();
    void finishBackgroundWork();  // waits for that thread (for tests and benchmarks)
    // After the renderer lost its textures (a device reset): everything is made anew on use.
    void forgetTextures();

    void clear(rt::Color background) override;
    void sprite(const rt::Sprite& s, int image, double x, double y, double xscale, double yscale,
                double angle, rt::Color color, double alpha, rt::Blend blend = rt::Blend::Normal) override;
    // Throws std::runtime_error for a font that is not in the font table.
    void text(std::string_view font, std::string_view text, double x, double y, rt::Color color,
              double alpha, rt::HAlign align) override;
    // The outline is the font's own (SDL_ttf's), rendered with the fill over it into one texture.
    void text(std::string_view font, std::string_view text, double x, double y, rt::Color color,
              double alpha, rt::HAlign align, const rt::TextOutline& outline) override;
    void rect(double x1, double y1, double x2, double y2, rt::Color color, double alpha) override;

    // From now on every call is also added to `log` (until it is null again) as a bare SDL loop
    // would make it: sprites as SDL_RenderCopyExF of their textures, before the shortcuts taken
    // for a software renderer, which draw the same pixels.
    void logCalls(std::vector<RenderCall>* log);
    // How many sprites drawn stretched at one size frame after frame are kept stretched (with a
    // software renderer, the only one it helps).
    std::size_t scaledCopies() const;

    static constexpr std::size_t kTextCacheSize = 256;  // rendered lines kept
    std::size_t cachedTexts() const;

private:
    bool offField(const rt::Sprite& spr, double x, double y, double xscale, double yscale) const;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt::sdl
