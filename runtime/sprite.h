#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/once.h"

namespace rt {

enum class MaskKind { Precise, Rectangle, Ellipse };

// A collision mask in the sprite's own pixels at scale 1 (one frame's size).
// Precise masks hold one bit per pixel, the union of every frame's opaque pixels;
// rectangle and ellipse masks fill the bounding box of those pixels.
struct Mask {
    MaskKind kind = MaskKind::Rectangle;
    int width = 0, height = 0;
    // Bounding box of the opaque pixels, in pixel edges: [left, right) x [top, bottom).
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<unsigned char> bits;  // width * height, row-major; precise masks only

    bool empty() const { return right <= left || bottom <= top; }
    // Does the local point (in sprite pixels, origin at the image's top left) lie in the mask?
    bool contains(double lx, double ly) const;
};

// A mask made after start-up, exactly once, by whichever thread asks for it first.
class LazyMask {
public:
    // `make` throws std::runtime_error saying what is wrong with the sprite.
    explicit LazyMask(std::function<Mask()> make) : once_([this, m = std::move(make)] { mask_ = m(); }) {}
    // Makes the mask, or waits while another thread makes it; "" or what was wrong.
    const std::string& settle() { return once_.run(); }
    // The mask; throws std::runtime_error with what was wrong.
    const Mask& get();

private:
    Mask mask_;
    Once once_;
};

struct Sprite {
    std::string name;   // "spr_Logo"
    std::string file;   // path of the SVG, for the renderer
    std::shared_ptr<const std::string> svg;  // its text as loaded, if it was kept
    int frames = 1;
    int width = 0, height = 0;  // one frame at scale 1
    double originX = 0, originY = 0;

    // The collision mask. One still to be made is made here, or waited for while another
    // thread makes it; throws std::runtime_error naming the file when it turns out damaged.
    const Mask& mask() const { return later_ ? later_->get() : mask_; }
    // The mask still to be made, if it is not made yet; it outlives the sprite when shared.
    const std::shared_ptr<LazyMask>& laterMask() const { return later_; }
    void setMask(Mask m);
    void setMask(std::shared_ptr<LazyMask> later);

private:
    Mask mask_;
    std::shared_ptr<LazyMask> later_;
};

// What goes on making a set's masks after start-up.
class MaskWork {
public:
    virtual ~MaskWork() = default;          // stops it; masks not made by then are made when asked for
    virtual std::string fault() const = 0;  // what it found wrong with a sprite, or ""
    virtual void finish() = 0;              // waits until it has made every mask
};

// Every sprite of the game by name, loaded once at start-up.
class SpriteSet {
public:
    const Sprite& add(Sprite s);
    const Sprite* find(std::string_view name) const;
    // Throws std::runtime_error naming the sprite when it is missing.
    const Sprite& get(std::string_view name) const;
    std::vector<const Sprite*> all() const;  // in the order they were added

    // Keeps the work that makes the masks after start-up; it stops before the sprites go.
    void keep(std::unique_ptr<MaskWork> work) { work_ = std::move(work); }
    // Throws std::runtime_error with the fault the work found in a sprite, if it found one.
    void checkMaskWork() const;
    void finishMaskWork();  // waits for the work to end

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::vector<const Sprite*> order_;
    std::unique_ptr<MaskWork> work_;  // last, so that it stops first
};

// Builds a mask from one RGBA image strip of `frames` frames side by side (alpha > half counts).
Mask buildMask(MaskKind kind, const unsigned char* rgba, int stripWidth, int height, int pitch,
               int frames);

}  // namespace rt
