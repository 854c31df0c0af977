// The ships' other companions and blasts: repulser rings and fields, double-cannon rings,
// boost glows, captions and both shockwaves, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "battle/combat/caption.h"
#include "battle/combat/dcannon_ring.h"
#include "battle/combat/repulser.h"
#include "battle/combat/shockwave.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

// The steps at which the ship's ring began a new pulse, and the step it ended.
struct Pulses {
    std::vector<int> restarts;
    // Stays 0 if the ring is never seen to go: it was missing at the start, doubled, or outlasted
    // the 1400 steps watched.
    int end = 0;
};
// Plays one battle in the given game type and watches the ring frame by frame. The type is set
// before startBattle, so the whole battle runs under it.
Pulses watchRing(int gameType) {
    GameHarness h;
    h.skipSplash();
    h.g().GameType = gameType;
    startBattle(h);
    zeppik::giveRepulser(*ship(h, Side::Tri, 2));
    Pulses p;
    double last = 0;
    for (int step = 1; step <= 1400 && h.count("obj_Tri2Repulser") == 1; ++step) {
        h.run();
        // Looked up afresh after every frame, because the ring may have ended in it and an older
        // pointer could dangle.
        const rt::Instance* ring = h.find("obj_Tri2Repulser");
        if (!ring) {
            p.end = step;
            break;
        }
        // Within a pulse the scale doesn't shrink, so a drop marks a restart. With last starting
        // at 0, the first step isn't taken for one.
        if (ring->xscale < last) p.restarts.push_back(step);
        last = ring->xscale;
    }
    return p;
}

TEST(Companions, TheRepulserRingPulsesWhileTheImmunityLastsThenFadesOut) {
    const Pulses turnBased = watchRing(1);
    EXPECT_EQ(turnBased.restarts, (std::vector<int>{180, 360, 540, 720, 900, 1080}));
    // In both modes the ring goes 200 steps after its last restart (1280 - 1080, 560 - 360), with
    // no new pulse at the next multiple of 180 (1260, 540).
    EXPECT_EQ(turnBased.end, 1280);
    const Pulses realTime = watchRing(2);
    EXPECT_EQ(realTime.restarts, (std::vector<int>{180, 360}));
    EXPECT_EQ(realTime.end, 560);
}

TEST(Companions, TheFieldOutlivesTheImmunityByTenFramesAndSizesItselfByTheShip) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Cir, 4);
    zeppik::giveRepulser(s);
    // One frame short of the 1200 the immunity lasts, so the next one brings the timer to exactly
    // 0.
    h.run(1199);
    EXPECT_EQ(h.g().ship(Side::Cir, 4).RepulserTimer, 1);
    h.run();
    EXPECT_EQ(h.g().ship(Side::Cir, 4).RepulserTimer, 0);
    EXPECT_EQ(h.count("obj_Cir4RepulserCollision"), 1);
    EXPECT_EQ(h.first("obj_Cir4RepulserCollision")->xscale, 1.7);
    h.g().ship(Side::Cir, 4).Grow = 1;
    h.run();
    EXPECT_EQ(h.first("obj_Cir4RepulserCollision")->xscale, 2);
    // Grow is cleared first, so that the next size comes from the ship's own scale alone.
    h.g().ship(Side::Cir, 4).Grow = 0;
    s.xscale = 0.5;
    h.run();
    EXPECT_EQ(h.first("obj_Cir4RepulserCollision")->xscale, 1);
    // 1199 + 1 + 1 + 1 + 7 = 1209 steps so far, the last after which the field still exists.
    h.run(7);
    EXPECT_EQ(h.count("obj_Cir4RepulserCollision"), 1);
    h.run();  // its 1210th step
    EXPECT_EQ(h.count("obj_Cir4RepulserCollision"), 0);
}

TEST(Companions, RingAndFieldEndWithTheirShipWhichKeepsTheRestOfItsImmunity) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Tri, 5);
    zeppik::giveRepulser(s);
    h.run(100);
    // An alpha of 0 is what marks a ship as destroyed in these tests.
    s.alpha = 0;
    h.run();
    EXPECT_EQ(h.count("obj_Tri5Repulser") + h.count("obj_Tri5RepulserCollision"), 0);
    const int left = h.g().ship(Side::Tri, 5).RepulserTimer;
    h.run(50);
    EXPECT_EQ(h.g().ship(Side::Tri, 5).RepulserTimer, left);
    // Without this, a timer wiped to 0 along with the ring would also pass as unchanged.
    EXPECT_GT(left, 1000);
}

TEST(Companions, ADoubleCannonShipSendsARingEveryTwoHundredFrames) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Tri, 1);
    s.setAlarm(zeppik::Ship::kRingAlarm, 1);  // as the pickup starts it
    h.run();
    ASSERT_EQ(h.count("obj_Tri1DCannonRing"), 1);
    const rt::Instance* ring = h.first("obj_Tri1DCannonRing");
    // 199 steps in all: 199 x 0.01 = 1.99 in scale and 1 - 199 x 0.005 = 0.005 in alpha. EXPECT_EQ
    // compares doubles exactly, so even a rounding difference in how steps add up fails here.
    h.run(198);
    EXPECT_EQ(ring->xscale, 1.99);
    EXPECT_EQ(ring->alpha, 0.005);
    h.run();  // its 200th step: grown to 2 and faded out
    EXPECT_EQ(h.count("obj_Tri1DCannonRing"), 0);
    h.run();  // the next one, 200 frames after the first
    EXPECT_EQ(h.count("obj_Tri1DCannonRing"), 1);
    s.alpha = 0;  // a ring made for a destroyed ship is gone at once, and the pulse stops
    // The second ring came in frame 201, so this runs up to frame 401, when the next pulse falls
    // due.
    h.run(200);
    EXPECT_EQ(h.count("obj_Tri1DCannonRing"), 0);
    EXPECT_EQ(s.alarm(zeppik::Ship::kRingAlarm), -1);
}

TEST(Companions, TheBoostGlowRisesThenSwingsAndTakesTheBoostWithItsShip) {
    GameHarness h;
    startBattle(h);
    zeppik::Ship& s = *ship(h, Side::Cir, 3);
    h.g().ship(Side::Cir, 3).Boost = 1;
    h.run();  // the ship's step makes it
    const rt::Instance* glow = h.first("obj_Cir3BoostEffect");
    EXPECT_EQ(glow->xscale, 0.4);
    // Alpha climbs 0.003 a step from 0: 166 x 0.003 = 0.498.
    h.run(166);
    EXPECT_EQ(glow->alpha, 0.498);
    h.run();
    EXPECT_EQ(glow->alpha, 0.501);  // the top, in its 167th step
    // Down at the same rate: 0.501 - 134 x 0.003 = 0.099.
    h.run(134);
    EXPECT_EQ(glow->alpha, 0.099);  // the bottom
    h.run(134);
    EXPECT_EQ(glow->alpha, 0.501);  // a period of 268 frames
    s.alpha = 0;
    h.run();
    EXPECT_EQ(h.g().ship(Side::Cir, 3).Boost, 0);
    EXPECT_EQ(h.count("obj_Cir3BoostEffect"), 0);
}

TEST(Companions, ACaptionRisesAndFadesOverItsHundredAndTwelveFrames) {
    GameHarness h;
    startBattle(h);
    h.world().create<zeppik::Caption>(500, 400, zeppik::PowerUpKind::DCannon);
    std::vector<double> ys, alphas;
    // A local struct can't use the function's local variables, hence the pointers, which must be
    // set before the first draw. The outlined text overload isn't overridden here, so an outlined
    // caption is recorded only if rt::Canvas passes it on to this plain one.
    struct Recorder : rt::Canvas {
        std::vector<double>*ys, *alphas;
        void clear(rt::Color) override {}
        void sprite(const rt::Sprite&, int, double, double, double, double, double, rt::Color, double,
                    rt::Blend) override {}
        void text(std::string_view, std::string_view t, double x, double y, rt::Color c, double a,
                  rt::HAlign) override {
            // Other text drawn in the same frames must not be counted.
            if (t == "Double Cannon") {
                EXPECT_EQ(x, 500 - 140);
                EXPECT_EQ(c, rt::rgb(0xFF0000));
                ys->push_back(y);
                alphas->push_back(a);
            }
        }
        void rect(double, double, double, double, rt::Color, double) override {}
    } canvas;
    canvas.ys = &ys;
    canvas.alphas = &alphas;
    h.world().each(zeppik::Caption::kindOf(zeppik::PowerUpKind::DCannon),
                   [&](rt::Instance& c) { c.onDraw(canvas); });  // the frame of its creation
    // More frames than the caption lasts, so one that lingered would add records and break the
    // count.
    for (int i = 0; i < 120; ++i) {
        h.world().runFrame({}, &canvas);
        h.world().endFrame();
    }
    // One draw by hand plus 111 frames. The last is at alpha 1 - 111 x 0.009 = 0.001, and one more
    // step would take it below 0. ASSERT stops here on a mismatch, as front() and back() on an
    // empty vector are undefined.
    ASSERT_EQ(ys.size(), 112u);
    EXPECT_EQ(ys.front(), 400);
    EXPECT_EQ(alphas.front(), 1);
    EXPECT_EQ(ys.back(), 400 - 111);
    EXPECT_EQ(alphas.back(), 0.001);
}

TEST(Companions, BothShockwavesGrowAndFadeAndAreGoneAtTheirFortyFifthStep) {
    for (Side side : {Side::Tri, Side::Cir}) {
        GameHarness h;
        startBattle(h);
        h.world().create<zeppik::Shockwave>(640, 360, side);
        const char* kind = side == Side::Tri ? "obj_TriShockwave" : "obj_CirShockwave";
        const rt::Instance* wave = h.first(kind);
        EXPECT_EQ(wave->alpha, 0.9);
        EXPECT_EQ(wave->xscale, 0);
        // 44 x 0.05 = 2.2 in scale and 0.9 - 44 x 0.02 = 0.02 in alpha; the 45th step uses up the
        // rest. After that the wave pointer must not be read.
        h.run(44);
        EXPECT_EQ(wave->xscale, 2.2);
        EXPECT_EQ(wave->alpha, 0.02);
        h.run();
        EXPECT_EQ(h.count(kind), 0) << kind;
    }
}

TEST(Companions, AShockwaveDestroysTheOtherSidesShipsItReachesWhateverTheyCarry) {
    for (Side side : {Side::Tri, Side::Cir}) {
        GameHarness h;
        startBattle(h);
        const Side enemy = side == Side::Tri ? Side::Cir : Side::Tri;
        zeppik::Ship& target = *ship(h, enemy, 3);
        zeppik::Ship& own = *ship(h, side, 3);
        h.g().ship(enemy, 3).RepulserTimer = 900;  // no protection against a blast
        h.g().ship(enemy, 3).Grow = 1;
        h.world().create<zeppik::Shockwave>(target.x + 30, target.y, side);
        // The same side's wave, equally close to its own ship, shows that it's the side and not
        // the distance that spares it.
        h.world().create<zeppik::Shockwave>(own.x + 30, own.y, side);
        h.run(10);
        EXPECT_EQ(target.alpha, 0);
        EXPECT_EQ(own.alpha, 1);
        EXPECT_EQ(ship(h, enemy, 1)->alpha, 1);  // 200 px away, beyond its reach so far
    }
}

}  // namespace
