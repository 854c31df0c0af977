/*
 * Drives whole frames through a canvas that writes down its calls, and compares the resulting list
 * of strings with the expected paint order. The second test draws nothing: it compares the
 * gameplay generators of two worlds after one of them has been asked for effects. Both rest on
 * runFrame or frames being the point where queued work shows.
 */
#include <gtest/gtest.h>

#include "tests/support/probe.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {
// Stands in for the screen. Text and rectangles leave no trace in the list, so a test sees just
// clears, sprites and the particle stage.
struct Recorder : rt::Canvas {
    std::vector<std::string> order;
    void clear(rt::Color) override { order.push_back("clear"); }
    void sprite(const rt::Sprite& s, int image, double, double, double, double, double, rt::Color,
                double alpha, rt::Blend) override {
        order.push_back(s.name + ":" + std::to_string(image) + "@" + std::to_string(alpha).substr(0, 3));
    }
    void text(std::string_view, std::string_view, double, double, rt::Color, double, rt::HAlign) override {}
    void rect(double, double, double, double, rt::Color, double) override {}
    void beginParticles() override { order.push_back("particles"); }
};
}  // namespace

TEST(Drawing, LargerDepthFirstAndTiesInCreationOrder) {
    TestWorld t;
    for (const char* n : {"spr_A", "spr_B", "spr_C", "spr_D"}) t.sprites.add(testing_support::boxSprite(n, 2, 2));
    // B and D share depth 10, so B comes first as the older one; A at 0 follows, and C at -5 is
    // painted last, on top.
    const std::pair<const char*, int> made[] = {{"spr_A", 0}, {"spr_B", 10}, {"spr_C", -5}, {"spr_D", 10}};
    for (auto [name, depth] : made) {
        Probe& p = t.make("obj_Drawn");
        p.sprite = &t.sprites.get(name);
        p.depth = depth;
        p.alpha = 0.5;
    }
    Recorder r;
    t.world->runFrame({}, &r);
    EXPECT_EQ(r.order, (std::vector<std::string>{"clear", "spr_B:0@0.5", "spr_D:0@0.5", "spr_A:0@0.5",
                                                 "spr_C:0@0.5", "particles"}));
}

TEST(Drawing, ParticlesUseTheirOwnGeneratorOnly) {
    // Asking for effects must not move the gameplay generator.
    TestWorld quiet(7), busy(7);
    busy.world->effect(rt::EffectKind::Explosion, rt::EffectSize::Large, rt::rgb(0xFF0000), 10, 10);
    busy.world->effect(rt::EffectKind::Spark, rt::EffectSize::Small, rt::rgb(0x00FF00), 10, 10);
    busy.frames(3);
    // Both worlds must run the same number of frames, or the next numbers compared below could
    // differ for reasons unrelated to effects.
    quiet.frames(3);
    EXPECT_EQ(quiet.world->random().next(), busy.world->random().next());
    ASSERT_EQ(busy.world->log().effects.size(), 0u);  // the log is per frame
}
