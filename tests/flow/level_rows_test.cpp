// Every level builds exactly its row: the pieces in their order, the counts of meteors and
// background meteors, the fixed points, and the stream timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/meteor.h"
#include "flow/background_meteor.h"
#include "flow/level_select.h"
#include "tests/support/match.h"

using namespace testing_support;

namespace {

// The level's objects in creation order, one letter a piece: F a run of ships, B a run of
// background meteors, M a run of meteors; the head (backdrop, planet, dispatcher) as H.
std::string pieces(GameHarness& h) {
    // Kinds without a letter leave c at 0 and do not break a run: a moon made between planet and
    // dispatcher still gives one H.
    std::string out;
    for (const rt::Instance* i : h.world().instances()) {
        const std::string& k = i->kindName();
        char c = 0;
        if (k == "obj_Background" || k == "obj_Planet" || k == "obj_Phazes") c = 'H';
        else if (k.starts_with("obj_Tri") || k.starts_with("obj_Cir")) c = 'F';
        else if (k == "obj_BackgroundMeteor") c = 'B';
        else if (k == "obj_Meteor1" || k == "obj_Meteor2") c = 'M';
        // A letter is added just when it differs from the last one, so ten ships in a row give one
        // F. A piece built in two separate runs would show its letter twice, as in HFMF, and fail
        // the comparison.
        if (c && (out.empty() || out.back() != c)) out += c;
    }
    return out;
}

// One level's expected build: large counts obj_Meteor1, small obj_Meteor2, and the stream flags
// tell whether alarms 0 and 11 are armed. Level 10 has both streams yet no M in its order, because
// its meteors come with the waves, after the build.
struct RowCase {
    int level;
    const char* order;  // head, then the pieces (T is not an object)
    int large, small, background;
    bool stream0, stream11;
};

// The rules' rows.
const RowCase kRows[] = {
    {1, "HF", 0, 0, 0, false, false},      {2, "HBF", 0, 0, 28, false, true},
    {3, "HBFM", 36, 0, 72, false, false},  {4, "HFBM", 20, 0, 4, true, true},
    {5, "HBFM", 7, 0, 15, false, false},   {6, "HBF", 0, 0, 28, false, true},
    {7, "HFBM", 29, 0, 7, true, true},     {8, "HFB", 0, 0, 72, true, false},
    {9, "HFMB", 15, 0, 28, false, false},  {10, "HFB", 0, 0, 28, true, true},
    {11, "HFMB", 1, 0, 59, false, false},  {12, "HFMB", 5, 0, 72, true, false},
    {13, "HFMB", 41, 0, 55, false, false}, {14, "HFMB", 41, 0, 55, false, false},
    {15, "HFB", 0, 0, 28, true, true},     {16, "HFMB", 25, 0, 37, false, false},
    {17, "HFMB", 19, 0, 19, false, false}, {18, "HFMB", 0, 66, 60, false, false},
    {19, "HFMB", 23, 0, 40, false, false}, {20, "HFMB", 19, 0, 28, false, true},
    {21, "HFB", 0, 0, 28, false, false},
};

TEST(LevelRows, EachLevelBuildsItsPiecesInOrderWithTheirCountsAndTimers) {
    for (const RowCase& c : kRows) {
        GameHarness h;
        zeppik::LevelSelect& catalogue = buildNow(h, c.level);
        EXPECT_EQ(pieces(h), c.order) << "level " << c.level;
        EXPECT_EQ(h.count("obj_Meteor1"), c.large) << "level " << c.level;
        EXPECT_EQ(h.count("obj_Meteor2"), c.small) << "level " << c.level;
        EXPECT_EQ(h.count("obj_BackgroundMeteor"), c.background) << "level " << c.level;
        // An armed stream stands at 1, so its first wave comes in the very next frame; -1 is an
        // alarm that is not set. Running a frame before these checks would add the wave's meteors
        // to the counts.
        EXPECT_EQ(catalogue.alarm(0), c.stream0 ? 1 : -1) << "level " << c.level;
        EXPECT_EQ(catalogue.alarm(11), c.stream11 ? 1 : -1) << "level " << c.level;
        EXPECT_EQ(catalogue.alpha, 0);
        // One F hides how many ships there are, so the first Tri slot and the last Cir slot are
        // counted to show that both fleets were laid.
        EXPECT_EQ(h.count("obj_Tri1") + h.count("obj_Cir5"), 2);
    }
}

// Copies the coordinates out, so the result does not depend on the instances afterwards. The order
// in which each() visits them is kept, and the fixed-point checks rely on it.
std::vector<std::pair<double, double>> pointsOf(GameHarness& h, const char* kind) {
    std::vector<std::pair<double, double>> out;
    h.world().each(zeppik::objectKind(kind), [&](rt::Instance& i) { out.emplace_back(i.x, i.y); });
    return out;
}

using Points = std::vector<std::pair<double, double>>;

TEST(LevelRows, FixedPointsStandWhereTheRowsPutThem) {
    GameHarness h4;
    buildNow(h4, 4);
    EXPECT_EQ(pointsOf(h4, "obj_BackgroundMeteor"), (Points{{600, 50}, {600, 250}, {600, 450}, {600, 650}}));
    GameHarness h7;
    buildNow(h7, 7);
    EXPECT_EQ(pointsOf(h7, "obj_BackgroundMeteor"),
              (Points{{20, 240}, {220, 240}, {420, 240}, {620, 240}, {820, 240}, {1020, 240}, {1220, 240}}));
    GameHarness h11;
    buildNow(h11, 11);
    EXPECT_EQ(pointsOf(h11, "obj_Meteor1"), (Points{{600, 350}}));
    GameHarness h14;
    buildNow(h14, 14);
    // Level 14 makes 41 large meteors: the first two at fixed points left of the field, the other
    // 39 drawn at random. Those can only be held to a box, so the loop starts at 2.
    const Points giants = pointsOf(h14, "obj_Meteor1");
    EXPECT_EQ(Points(giants.begin(), giants.begin() + 2), (Points{{-100, 100}, {-100, 600}}));
    for (std::size_t i = 2; i < giants.size(); ++i) {
        EXPECT_TRUE(0 <= giants[i].first && giants[i].first <= 1200);
        EXPECT_TRUE(300 <= giants[i].second && giants[i].second <= 400);
    }
    GameHarness h17;
    buildNow(h17, 17);
    const Points drifters = pointsOf(h17, "obj_Meteor1");
    EXPECT_EQ(Points(drifters.begin(), drifters.begin() + 5),
              (Points{{-50, 50}, {-60, 150}, {-80, 350}, {-70, 550}, {-50, 650}}));
}

// The drawn fields keep inside their bounds and two builds lay them differently.
TEST(LevelRows, DrawnFieldsKeepTheirBoundsAndDifferFromBuildToBuild) {
    // The box includes its edges and must hold every object of the kind in that level. Level 14's
    // large meteors would not fit such a row, as two of them stand at x -100.
    struct Bounds {
        int level;
        const char* kind;
        double x1, x2, y1, y2;
    };
    const Bounds cases[] = {{3, "obj_Meteor1", 0, 1200, 250, 470}, {4, "obj_Meteor1", 500, 700, 0, 700},
                            {13, "obj_BackgroundMeteor", 0, 1280, 200, 500}, {16, "obj_Meteor1", 300, 880, 150, 570},
                            {18, "obj_Meteor2", 1, 1200, 150, 550},  {18, "obj_BackgroundMeteor", 1, 1280, 1, 720},
                            {20, "obj_Meteor1", 300, 880, 0, 700}};
    for (const Bounds& b : cases) {
        GameHarness one(1), two(2);
        buildNow(one, b.level);
        buildNow(two, b.level);
        const Points a = pointsOf(one, b.kind), c = pointsOf(two, b.kind);
        // Whole lists are compared, so one differing point is enough. A field laid alike in both
        // harnesses fails here even when all its points are in bounds.
        EXPECT_NE(a, c) << b.level << " " << b.kind;
        for (const auto& [x, y] : a) {
            EXPECT_TRUE(b.x1 <= x && x <= b.x2 && b.y1 <= y && y <= b.y2) << b.level << " " << b.kind << " " << x << "," << y;
        }
    }
}

}  // namespace
