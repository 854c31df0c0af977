#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace rt {

enum class EffectKind { Explosion, Ring, Ellipse, Star, Spark, Cloud };
enum class EffectSize { Small, Medium, Large };

std::string_view effectKindName(EffectKind k);
std::string_view effectSizeName(EffectSize s);

struct EffectRequest {
    EffectKind kind;
    EffectSize size;
    Color color;
    double x, y;
};

// The sprites the particles are drawn with, by name: disc, ring, star, spark, puff.
inline constexpr auto kParticleSprites =
    std::to_array<std::string_view>({"fx_Disc", "fx_Ring", "fx_Star", "fx_Spark", "fx_Puff"});

// The built-in one-shot particle bursts, drawn above all objects. Purely cosmetic: it draws
// only from its own generator, so drawing or not drawing never changes a match.
class Particles {
public:
    struct Shapes {  // white images the particles are tinted from; any may be missing
        const Sprite* disc = nullptr;
        const Sprite* ring = nullptr;
        const Sprite* star = nullptr;
        const Sprite* spark = nullptr;
        const Sprite* puff = nullptr;
    };
    Particles(Shapes shapes, std::uint64_t seed) : shapes_(shapes), random_(seed) {}
    void burst(const EffectRequest& e);
    void update();  // one frame
    void draw(Canvas& canvas) const;
    void clear() { live_.clear(); }
    std::size_t count() const { return live_.size(); }

private:
    struct Particle {
        const Sprite* shape;
        Blend blend;
        Color color;
        double x, y, hspeed, vspeed, drag;
        double scale, scaleGrowth, xstretch;
        double angle, spin;
        double alpha, alphaStart;
        int life, age;
    };
    void add(Particle p);
    Shapes shapes_;
    Random random_;
    std::vector<Particle> live_;
};

}  // namespace rt
