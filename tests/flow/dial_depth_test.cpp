// The phase dial is drawn over the fight: over every battle object that stands on the field
// before an outcome, and at the depth -1000, in front of every other object, from an outcome on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/combat/caption.h"
#include "battle/combat/dcannon_ring.h"
#include "battle/combat/laser.h"
#include "battle/combat/meteor.h"
#include "battle/combat/powerup.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shards.h"
#include "battle/combat/shield.h"
#include "battle/combat/shockwave.h"
#include "battle/fleet/aim_marker.h"
#include "battle/fleet/cir_move_marker.h"
#include "battle/fleet/movement_range.h"
#include "battle/fleet/ping.h"
#include "battle/fleet/tri_move_marker.h"
#include "tests/support/match.h"

namespace {

using testing_support::GameHarness;
using zeppik::Side;

// The sprites and texts drawn, in drawing order, each with where it was drawn; the particle
// effects, drawn above all objects, are left out.
struct Order : rt::Canvas {
    std::vector<std::string> drawn;
    bool particles = false;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite& s, int image, double x, double y, double, double, double, rt::Color, double,
                rt::Blend) override {
        add(s.name + " " + std::to_string(image), x, y);
    }
    void text(std::string_view, std::string_view t, double x, double y, rt::Color, double, rt::HAlign) override {
        add(std::string(t), x, y);
    }
    void rect(double x1, double y1, double, double, rt::Color, double) override { add("rect", x1, y1); }
    void beginParticles() override { particles = true; }
    void add(const std::string& what, double x, double y) {
        if (!particles) drawn.push_back(what + " at " + std::to_string(x) + "," + std::to_string(y));
    }
};

// What one object draws now, in the order it draws it.
std::vector<std::string> drawsOf(rt::Instance& i) {
    Order own;
    i.onDraw(own);
    return own.drawn;
}

// Plays a frame and checks its real drawing order: the clock's own draws close the frame's
// objects, and every other object's draws come before them. Hands back the frame's draws.
std::vector<std::string> expectTheClockDrawnLast(GameHarness& h) {
    Order frame;
    h.world().runFrame({}, &frame);
    rt::Instance* clock = h.first("obj_Timer");
    const std::vector<std::string> own = drawsOf(*clock);
    EXPECT_FALSE(own.empty()) << "the clock draws nothing";
    const auto from = std::search(frame.drawn.begin(), frame.drawn.end(), own.begin(), own.end());
    EXPECT_TRUE(from != frame.drawn.end() && from + std::ptrdiff_t(own.size()) == frame.drawn.end())
        << "the frame's last draw is " << (frame.drawn.empty() ? "none" : frame.drawn.back()) << ", not the clock's "
        << (own.empty() ? "none" : own.back());
    for (rt::Instance* i : h.world().instances())
        if (i != clock)
            for (const std::string& d : drawsOf(*i)) {
                const auto at = std::find(frame.drawn.begin(), frame.drawn.end(), d);
                EXPECT_TRUE(at < from) << i->kindName() << "'s " << d
                                       << (at == frame.drawn.end() ? " is not drawn" : " is drawn over the clock");
            }
    h.world().endFrame();
    return frame.drawn;
}

bool laserOrMeteor(const rt::Instance& i) {
    const std::string& n = i.kindName();
    return n.ends_with("Lazer") || n == "obj_Meteor1" || n == "obj_Meteor2";
}

int lasers(GameHarness& h) {
    int n = 0;
    for (int k = 0; k < zeppik::kLaserKinds; ++k) n += h.world().count(zeppik::Laser::kindOf(zeppik::LaserKind(k)));
    return n;
}

// Level 11 lays its giant meteor under the dial, level 18 its 66 small meteors; the computer's
// lasers fly in the attack phase, which begins 540 frames after the build.
TEST(DialDepth, TheDialIsDrawnOverLasersAndMeteorsBeforeAnOutcomeAndAtMinus1000After) {
    for (int level : {11, 18}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness h;
        testing_support::startBattle(h, {.level = level});
        for (int f = 0; f < 1100 && lasers(h) == 0; ++f) h.run();
        ASSERT_GT(lasers(h), 0) << "no laser flew";
        const rt::Instance* clock = h.first("obj_Timer");
        int crossing = 0;
        for (const rt::Instance* i : h.world().instances())
            if (laserOrMeteor(*i)) {
                ++crossing;
                EXPECT_LT(clock->depth, i->depth) << i->kindName();
            }
        EXPECT_GT(crossing, lasers(h));  // meteors too
        const std::vector<std::string> drawn = expectTheClockDrawnLast(h);
        EXPECT_NE(std::find_if(drawn.begin(), drawn.end(), [](const std::string& d) { return d.starts_with("spr_Timer"); }),
                  drawn.end());

        testing_support::destroyFleet(h, Side::Cir);
        // The judge sets the outcome in this frame; the lasers end in their next step.
        const std::vector<std::string> won = expectTheClockDrawnLast(h);
        ASSERT_EQ(h.g().victory, 1);
        EXPECT_EQ(clock->depth, -1000);
        ASSERT_FALSE(won.empty());
        EXPECT_EQ(won.back().rfind("Victory at ", 0), 0u) << won.back();
        for (const rt::Instance* i : h.world().instances())
            if (laserOrMeteor(*i)) {
                EXPECT_LT(clock->depth, i->depth) << i->kindName();
            }
    }
}

// Every kind of battle object that can stand on the field before an outcome, one of each
// (per-ship kinds for one ship a side), in a two-player match so that the Cir move marker is
// shown too; the ships' turn highlights and the press areas are the level's own.
TEST(DialDepth, TheDialIsDrawnOverEveryBattleObjectBeforeAnOutcome) {
    GameHarness h;
    testing_support::startBattle(h, {.onePlayer = 0, .twoPlayer = 1});
    h.run();
    rt::World& w = h.world();
    for (Side side : {Side::Tri, Side::Cir}) {
        zeppik::Ship& s = *testing_support::ship(h, side, 2);
        w.create<zeppik::Shield>(s.x, s.y, side, 2);
        w.create<zeppik::DCannonRing>(s.x, s.y, side, 2);
        w.create<zeppik::BoostGlow>(s.x, s.y, side, 2);
        zeppik::giveRepulser(s);  // its ring and its field
        w.create<zeppik::AimMarker>(560 + 100 * int(side), 340, side);
        w.create<zeppik::MovementRange>(s.x, s.y, side);
        w.create<zeppik::Shockwave>(s.x + 30, s.y, side);
    }
    w.create<zeppik::TriMoveMarker>(300, 300, 2);
    w.create<zeppik::CirMoveMarker>(900, 300, 2);
    w.create<zeppik::Ping>(300, 300);
    for (int k = 1; k <= zeppik::kPowerUpKinds; ++k) {
        w.create<zeppik::PowerUp>(450 + 40 * k, 200, k);
        w.create<zeppik::Caption>(450 + 40 * k, 360, zeppik::PowerUpKind(k));  // across the dial
    }
    for (int k = 0; k < zeppik::kLaserKinds; ++k) w.create<zeppik::Laser>(500 + 30 * k, 420, zeppik::LaserKind(k));
    w.create<zeppik::LargeMeteor>(605, 360);
    w.create<zeppik::SmallMeteor>(640, 380);
    w.create<zeppik::ShieldFragment>(600, 350);
    w.create<zeppik::MSDebris>(610, 370);

    expectTheClockDrawnLast(h);
    ASSERT_FALSE(h.g().outcome());
    // Each of them stood on the field in that frame and drew something, so it was checked.
    std::vector<std::string> kinds = {"obj_TriTarget", "obj_CirTarget", "obj_Tri2MoveTo", "obj_Cir2MoveTo",
                                      "obj_Ping", "obj_Player1MovementRange", "obj_Player2MovementRange",
                                      "obj_TriShockwave", "obj_CirShockwave", "obj_Meteor1", "obj_Meteor2",
                                      "obj_ShieldFragment", "obj_MSDebris"};
    for (const char* stem : {"", "Highlight", "Shield", "DCannonRing", "BoostEffect", "Repulser", "RepulserCollision"})
        for (const char* side : {"Tri", "Cir"}) kinds.push_back(std::string("obj_") + side + "2" + stem);
    for (const char* name : {"DCannon", "Shield", "Boost", "Shrink", "Grow", "Shockwave", "Invincibility"}) {
        kinds.push_back(std::string("obj_") + name + "PU");
        kinds.push_back(std::string("obj_") + name + "Text");
    }
    for (const char* name : {"TriLazer", "DTriLazer", "CirLazer", "DCirLazer", "AILazer", "AIDLazer", "RLazer", "DRLazer"})
        kinds.push_back(std::string("obj_") + name);
    for (const std::string& kind : kinds) {
        rt::Instance* i = h.find(kind);
        EXPECT_TRUE(i) << kind << " did not stand on the field";
        if (i) {
            EXPECT_FALSE(drawsOf(*i).empty()) << kind << " drew nothing";
        }
    }
}

}  // namespace
