/*
 * Turns an effect request into short-lived particles, then moves, fades and draws them frame by
 * frame. burst picks a recipe by kind, scales it by the size factor and hands the particles to
 * add, which drops those whose shape image is missing. update ages the list and removes what has
 * expired, while draw just reads it. Random choices come from one generator, so adding or
 * reordering a draw changes how later bursts look for the same seed.
 */
#include "runtime/effects.h"

#include <algorithm>
#include <cmath>

#include "runtime/angles.h"

namespace rt {

std::string_view effectKindName(EffectKind k) {
    switch (k) {
        case EffectKind::Explosion: return "explosion";
        case EffectKind::Ring: return "ring";
        case EffectKind::Ellipse: return "ellipse";
        case EffectKind::Star: return "star";
        case EffectKind::Spark: return "spark";
        case EffectKind::Cloud: return "cloud";
    }
    return "?";
}

std::string_view effectSizeName(EffectSize s) {
    switch (s) {
        case EffectSize::Small: return "small";
        case EffectSize::Medium: return "medium";
        case EffectSize::Large: return "large";
    }
    return "?";
}

namespace {
double sizeFactor(EffectSize s) {
    switch (s) {
        case EffectSize::Small: return 0.5;
        case EffectSize::Medium: return 1.0;
        case EffectSize::Large: return 2.0;
    }
    return 1.0;
}
// A lighter shade for hot cores, so a dark colour still shows a bright flash.
Color lighten(Color c, double t) {
    // Moves a channel the fraction t of its way to 255: at t = 0.5 a channel of 100 gives 177.5,
    // cut to 177. t must stay within 0 to 1 for the result to fit a byte.
    auto mix = [t](std::uint8_t v) { return std::uint8_t(v + (255 - v) * t); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}
}  // namespace

void Particles::add(Particle p) {
    if (!p.shape) return;
    // update computes the fade from alphaStart, so the recipes set alpha alone and leave 0 here.
    p.alphaStart = p.alpha;
    p.age = 0;
    live_.push_back(p);
}

void Particles::burst(const EffectRequest& e) {
    const double k = sizeFactor(e.size);
    Random& r = random_;
    // Gives p a random direction and a speed scaled by size, and returns the direction so that
    // sparks can be turned to face their flight. The negated sine makes direction 90 move towards
    // smaller y.
    auto outward = [&](double lo, double hi, Particle& p) {
        const double dir = r.real(0, 360), sp = r.real(lo, hi) * k;
        p.hspeed = sp * dcos(dir);
        p.vspeed = -sp * dsin(dir);
        return dir;
    };
    switch (e.kind) {
        case EffectKind::Explosion: {
            add({shapes_.disc, Blend::Add, lighten(e.color, 0.6), e.x, e.y, 0, 0, 1, 0.6 * k,
                 0.06 * k, 1, 0, 0, 1, 0, 18, 0});
            // Small, Medium and Large give 13, 16 and 22 puffs.
            const int puffs = 10 + int(6 * k);
            for (int i = 0; i < puffs; ++i) {
                Particle p{shapes_.puff, Blend::Normal, e.color, e.x, e.y, 0, 0, 0.93,
                           r.real(0.25, 0.5) * k, r.real(0.01, 0.02) * k, 1, r.real(0, 360),
                           r.real(-3, 3), r.real(0.6, 0.9), 0, r.whole(28, 48), 0};
                outward(0.6, 2.8, p);
                add(p);
            }
            for (int i = 0; i < 6; ++i) {
                Particle p{shapes_.spark, Blend::Add, lighten(e.color, 0.4), e.x, e.y, 0, 0, 0.9,
                           0.5 * k, 0, 1, 0, 0, 1, 0, r.whole(14, 24), 0};
                p.angle = outward(3, 6, p);
                add(p);
            }
            break;
        }
        case EffectKind::Ring:
        case EffectKind::Ellipse:
            // An ellipse is a ring with xstretch 1.6, which draw applies to the horizontal scale
            // alone.
            add({shapes_.ring, Blend::Add, e.color, e.x, e.y, 0, 0, 1, 0.1 * k, 0.04 * k,
                 e.kind == EffectKind::Ellipse ? 1.6 : 1.0, 0, 0, 1, 0, 24, 0});
            break;
        case EffectKind::Star:
            add({shapes_.star, Blend::Add, e.color, e.x, e.y, 0, 0, 1, 0.3 * k, 0.05 * k, 1,
                 r.real(0, 90), r.real(-4, 4), 1, 0, 28, 0});
            add({shapes_.disc, Blend::Add, lighten(e.color, 0.5), e.x, e.y, 0, 0, 1, 0.4 * k, 0.02 * k,
                 1, 0, 0, 0.8, 0, 16, 0});
            break;
        case EffectKind::Spark: {
            const int n = 8 + int(4 * k);
            for (int i = 0; i < n; ++i) {
                Particle p{shapes_.spark, Blend::Add, e.color, e.x, e.y, 0, 0, 0.9,
                           r.real(0.4, 0.7) * k, 0, 1, 0, 0, 1, 0, r.whole(14, 26), 0};
                p.angle = outward(2.5, 7, p);
                add(p);
            }
            break;
        }
        case EffectKind::Cloud: {
            for (int i = 0; i < 5; ++i) {
                Particle p{shapes_.puff, Blend::Normal, e.color, e.x + r.real(-12, 12) * k,
                           e.y + r.real(-8, 8) * k, 0, 0, 0.97, r.real(0.5, 0.8) * k,
                           r.real(0.005, 0.012) * k, 1, r.real(0, 360), r.real(-1, 1),
                           r.real(0.35, 0.55), 0, r.whole(50, 80), 0};
                outward(0.1, 0.5, p);
                // Must follow outward, which assigns vspeed and would overwrite this drift towards
                // smaller y.
                p.vspeed -= 0.15 * k;
                add(p);
            }
            break;
        }
    }
}

void Particles::update() {
    for (Particle& p : live_) {
        ++p.age;
        // Moves before drag is applied, so the first step covers the full starting speed.
        p.x += p.hspeed;
        p.y += p.vspeed;
        p.hspeed *= p.drag;
        p.vspeed *= p.drag;
        p.scale += p.scaleGrowth;
        p.angle += p.spin;
        // Ease out: bright for most of the life, then a quick fade.
        const double t = double(p.age) / p.life;
        // With life 20, age 10 leaves 75% of the starting alpha and age 19 about 10%. It reaches 0
        // at age 20, when the particle is removed below.
        p.alpha = p.alphaStart * (1.0 - t * t);
    }
    std::erase_if(live_, [](const Particle& p) { return p.age >= p.life; });
}

void Particles::draw(Canvas& canvas) const {
    // Later particles go over earlier ones: an explosion's sparks over its puffs, and those over
    // the flash.
    for (const Particle& p : live_)
        canvas.sprite(*p.shape, 0, p.x, p.y, p.scale * p.xstretch, p.scale, p.angle, p.color, p.alpha,
                      p.blend);
}

}  // namespace rt
