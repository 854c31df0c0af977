// Background meteors: each level's look and drift, their turning, and where they are removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/background_meteor.h"
#include "tests/support/drawn_values.h"
#include "tests/support/match.h"

using namespace testing_support;
using testing_support::drawn::check;
using testing_support::drawn::Expect;
using testing_support::drawn::F;
using testing_support::drawn::P;
using testing_support::drawn::U;
using zeppik::BackgroundMeteor;

namespace {

// One level's expected values, read by both the look and the turning test. A level may have
// several rows when its drift depends on x.
struct Row {
    int level;
    double x;  // where it is made (level 6 drifts by its side of the field)
    bool own;  // the band image, untinted; otherwise a darkened rock
    // Compared only for the band image; the 0 in the rock rows is not checked.
    double angle;
    Expect scale, vspeed, hspeed;
    // Whether the angle changes from step to step. Rows with false still draw a rotate value, but
    // it has no effect on the angle.
    bool turns;
};

// Level 6 stands twice: made at x 300 it drifts right at 0.1 to 0.5, made at 641 it drifts left at
// the same speeds. The band images of levels 4 and 7 have fixed values instead of ranges.
const Row kRows[] = {
    {2, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.5, -0.1), true},
    {3, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.1, 0.1), true},
    {4, 600, true, 0, F(1), F(0.1), F(0), false},
    {5, 300, false, 0, U(0.1, 0.8), F(0), F(0), true},
    {6, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(0.1, 0.5), true},
    {6, 641, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.5, -0.1), true},
    {7, 20, true, 90, F(1), F(0), F(0.1), false},
    {8, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.1, 0.1), true},
    {9, 300, false, 0, U(-1, 1), U(-0.1, 0.1), U(-0.1, 0.1), false},
    {10, 300, false, 0, U(-1, 1), U(0.1, 0.4), U(-0.1, 0.1), false},
    {13, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.1, 0.1), false},
    {15, 300, false, 0, U(-1, 1), U(0.1, 0.4), U(-0.1, 0.1), false},
    {17, 300, false, 0, U(-1, 1), U(-0.1, 0.1), U(-0.1, 0.1), false},
    {18, 300, false, 0, U(-0.5, 0.5), U(-0.1, 0.1), U(-0.1, 0.1), false},
    {21, 300, false, 0, U(-1, 1), U(-0.1, 0.1), U(-0.1, 0.1), false},
};

TEST(BackgroundMeteors, EachLevelsLookAndDrift) {
    for (const Row& r : kRows) {
        GameHarness h;
        startMatch(h, {.level = r.level});
        std::vector<double> scales, vs, hs, rotates;
        for (int i = 0; i < 400; ++i) {
            // Each meteor is read straight after its creation, with no frame run in between, so
            // these are the drawn starting values before any step can change them.
            BackgroundMeteor& m = h.world().create<BackgroundMeteor>(r.x, 300);
            scales.push_back(m.xscale);
            // Both scales must come from one draw; two separate draws would stretch the rock.
            EXPECT_EQ(m.yscale, m.xscale);
            vs.push_back(m.vspeed());
            hs.push_back(m.hspeed());
            rotates.push_back(m.rotate);
            const std::string at = "level " + std::to_string(r.level);
            if (r.own) {
                EXPECT_EQ(m.sprite->name, "spr_BackgroundMeteor") << at;
                EXPECT_EQ(m.color, rt::kWhite) << at;
                EXPECT_EQ(m.angle, r.angle) << at;
                EXPECT_GT(m.depth, 0) << at;  // behind the battle
            } else {
                EXPECT_TRUE(m.sprite->name.starts_with("spr_Asteroid")) << at;
                EXPECT_EQ(m.color, rt::rgb(0x4B4B4B)) << at;
                EXPECT_EQ(m.depth, 499) << at;
            }
            m.destroy();
        }
        const std::string at = "level " + std::to_string(r.level) + " at x " + std::to_string(int(r.x));
        check(scales, r.scale, at + " scale");
        check(vs, r.vspeed, at + " vspeed");
        check(hs, r.hspeed, at + " hspeed");
        // The turning direction is drawn as 1 or 2 in every listed level, even where the meteor
        // never turns.
        check(rotates, P({1, 2}), at + " rotate");
    }
}

TEST(BackgroundMeteors, TurnOnlyInLevelsTwoThreeFiveSixAndEight) {
    for (const Row& r : kRows) {
        GameHarness h;
        startBattle(h, {.level = r.level});
        BackgroundMeteor& m = h.world().create<BackgroundMeteor>(r.x, 300);
        // Taken from the meteor itself, since a rock's starting angle is not assumed to be 0.
        const double start = m.angle;
        h.run(10);
        // Ten steps of 0.2 degrees: rotate 1 adds 2 in all, rotate 2 takes 2 away.
        const double turn = r.turns ? (m.rotate == 1 ? 2 : -2) : 0;
        EXPECT_NEAR(m.angle, start + turn, 1e-9) << "level " << r.level;
    }
}

TEST(BackgroundMeteors, AreRemovedOnlyBelowTwelveHundredOrLeftOfMinusAThousand) {
    struct Bound {
        double x, y;
        bool stays;
    };
    // Both limits are strict: a meteor exactly at x -1000 or y 1200 stays, and one 0.01 beyond
    // goes. The last two cases show that far right and far above have no such limit.
    for (const Bound& b : {Bound{-1000, 300, true}, Bound{-1000.01, 300, false}, Bound{300, 1200, true},
                           Bound{300, 1200.01, false}, Bound{5000, 300, true}, Bound{300, -5000, true}}) {
        GameHarness h;
        // Drift would blur the limits: at a vspeed of 0.1 a meteor made at y 1200 could be past
        // the limit after its first step.
        startBattle(h, {.level = 5});  // they stand still
        // Keeps the id and not a reference, because the meteor may be gone once the frame has run.
        const int id = h.world().create<BackgroundMeteor>(b.x, b.y).id();
        h.run();
        EXPECT_EQ(stillThere(h, BackgroundMeteor::kKind, id), b.stays) << b.x << "," << b.y;
    }
}

}  // namespace
