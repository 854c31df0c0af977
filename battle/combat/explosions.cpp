/*
 * Sets off three kinds of blast, each doing all its work in onCreate and then destroying itself.
 * The white and grey ones always sound, but show particles only while battleBuilt holds. The
 * mothership's blast skips that test, moves near its ship and takes its colours from player 2's
 * pilot.
 */
#include "battle/combat/explosions.h"

#include "base/match_values.h"
#include "battle/damage/burst_colors.h"
#include "battle/fleet/ship.h"

namespace zeppik {

using rt::EffectKind;
using rt::EffectSize;

void Explosion::onCreate() {
    sound(Snd::Explosion);
    if (battleBuilt(world())) {
        world().effect(EffectKind::Ring, EffectSize::Small, rt::kWhite, x, y);
        world().effect(EffectKind::Spark, EffectSize::Large, rt::kWhite, x, y);
        world().effect(EffectKind::Star, EffectSize::Medium, rt::kWhite, x, y);
        world().effect(EffectKind::Explosion, EffectSize::Small, rt::kWhite, x, y);
    }
    destroy();
}

void MeteorExplosion::onCreate() {
    sound(Snd::Explosion);
    if (battleBuilt(world())) {
        world().effect(EffectKind::Spark, EffectSize::Large, rt::rgb(0x444444), x, y);
        world().effect(EffectKind::Star, EffectSize::Medium, rt::rgb(0x2C2C2C), x, y);
        world().effect(EffectKind::Ring, EffectSize::Small, rt::rgb(0x424242), x, y);
        world().effect(EffectKind::Cloud, EffectSize::Small, rt::rgb(0x353535), x, y);
    }
    destroy();
}

void MSExplosion::onCreate() {
    // The move comes before the effects because they are placed at x and y; with no mothership the
    // blast stays where it was created.
    if (const rt::Instance* mothership = world().first(Ship::kindOf(Side::Cir, 1))) {
        // Spread more below the mothership's centre than above it.
        x = mothership->x + world().random().real(-100, 100);
        y = mothership->y + world().random().real(-25, 50);
    }
    sound(Snd::Explosion);
    // A character without burst colours gives the sound alone, with no particles.
    if (const auto c = burstColors(g().Player2Character)) {
        world().effect(EffectKind::Spark, EffectSize::Large, c->spark, x, y);
        world().effect(EffectKind::Star, EffectSize::Large, rt::kWhite, x, y);
        world().effect(EffectKind::Ring, EffectSize::Large, c->ring, x, y);
        world().effect(EffectKind::Ellipse, EffectSize::Large, c->ellipse, x, y);
    }
    destroy();
}

}  // namespace zeppik
