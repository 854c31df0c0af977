#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

struct Sprite {
    std::string name;   // "spr_Logo"
    std::string file;   // path of the SVG, for the renderer
    int frames = 1;
    int width = 0, height = 0;  // one frame at scale 1
    double originX = 0, originY = 0;
    Mask mask;
};

// Every sprite of the game by name, loaded once at start-up.
class SpriteSet {
public:
    const Sprite& add(Sprite s);
    const Sprite* find(std::string_view name) const;
    // Throws std::runtime_error naming the sprite when it is missing.
    const Sprite& get(std::string_view name) const;
    std::vector<const Sprite*> all() const;

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

// Builds a mask from one RGBA image strip of `frames` frames side by side (alpha > half counts).
Mask buildMask(MaskKind kind, const unsigned char* rgba, int stripWidth, int height, int pitch,
               int frames);

}  // namespace rt
