// Every button of the front end takes a press anywhere on the face it draws, and none just
// outside it. The faces' extents are read off the button images (their size, origin and
// corner radius in the SVG), not off the masks the game builds from them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

struct Point {
    double x, y;
    bool inside;
};

// A rounded rectangle on the screen: [left, right] x [top, bottom] with ends of radius r.
struct Face {
    double left, top, right, bottom, radius;
    // Inside: near each corner (clear of the rounding), and at the middle of each end;
    // outside: 4 px beyond each edge.
    std::vector<Point> probes() const {
        const double midX = (left + right) / 2, midY = (top + bottom) / 2, in = radius + 2;
        return {{left + in, top + 3, true},     {right - in, top + 3, true},    {left + in, bottom - 3, true},
                {right - in, bottom - 3, true}, {left + 3, midY, true},         {right - 3, midY, true},
                {midX, midY, true},             {left - 4, midY, false},        {right + 4, midY, false},
                {midX, top - 4, false},         {midX, bottom + 4, false}};
    }
};

// A round face of radius r about (x, y): its centre and 8 points 4 px inside its rim act, 4
// points 4 px outside it do not.
std::vector<Point> roundProbes(double x, double y, double r) {
    std::vector<Point> out{{x, y, true}};
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        out.push_back({x + (r - 4) * std::cos(a), y + (r - 4) * std::sin(a), true});
    }
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        out.push_back({x + (r + 4) * std::cos(a), y + (r + 4) * std::sin(a), false});
    }
    return out;
}

// One fresh title screen per press, opened on the screen a case needs.
class Screen : public FrontEnd {
public:
    void TestBody() override {}
    using FrontEnd::choose;
    using FrontEnd::g;
    using FrontEnd::h;
    using FrontEnd::openMainMenu;
    using FrontEnd::title;
    // Holds a press at the point for one frame.
    void press(const Point& p) {
        h.hold(0, p.x, p.y);
        h.run();
    }
};

struct Case {
    std::string what;
    std::function<void(Screen&)> open;           // up to the moment a press would act
    std::vector<Point> points;
    std::function<bool(Screen&)> acted;          // did the press do what the button does?
};

void check(const Case& c) {
    for (const Point& p : c.points) {
        Screen s;
        c.open(s);
        s.press(p);
        EXPECT_EQ(c.acted(s), p.inside) << c.what << " pressed at (" << p.x << ", " << p.y << ")";
    }
}

// menu_button.svg: 380 x 52, origin (190, 29), its pill inset 0.8 px with ends of radius 25.2.
Face menuFace(double y) { return {600 - 190 + 0.8, y - 29 + 0.8, 600 + 190 - 0.8, y - 29 + 51.2, 25.2}; }

TEST(TouchAreas, MainMenuButtonsTakeAPressOnTheirWholeFace) {
    for (double y : {kCampaignY, kTwoPlayerY, kSkirmishY, kOptionsY, kCreditsY})
        check({"menu button at y " + std::to_string(int(y)), [](Screen& s) { s.openMainMenu(); }, menuFace(y).probes(),
               [](Screen& s) { return s.title()->modeselect == 0; }});
}

TEST(TouchAreas, BackButtonTakesAPressOnItsWholeFace) {
    // back_button.svg: 150 x 56 about its centre at (600, 600), ends of radius 27.2.
    const Face face{525.8, 572.8, 674.2, 627.2, 27.2};
    check({"back button",
           [](Screen& s) {
               s.openMainMenu();
               s.choose(kOptionsY);  // lifted: the Back button is armed
           },
           face.probes(), [](Screen& s) { return s.title()->modeselect == 1; }});
}

// level_button.svg: 360 x 46 drawn at half its width (180 on screen), origin (218, 27), the
// pill inset 0.8 px with ends of radius 22.2 on screen.
Face levelFace(int n) {
    const double bx = 300 + 200 * ((n - 1) / 5), by = 260 + 50 * ((n - 1) % 5);
    const double left = bx - 109;
    return {left + 0.6, by - 27 + 0.8, left + 180 - 0.6, by - 27 + 45.2, 22.2};
}

TEST(TouchAreas, LevelButtonsTakeAPressOnTheirWholeFace) {
    for (int n : {1, 5, 9, 10, 14, 20})
        check({"level " + std::to_string(n),
               [](Screen& s) {
                   s.openMainMenu();
                   s.choose(kTwoPlayerY);
                   s.h.run(10);  // the buttons' countdown
               },
               levelFace(n).probes(),
               [n](Screen& s) { return s.g().Level[std::size_t(n)] == 1 && s.title()->alarm(0) == 1; }});
}

TEST(TouchAreas, TheLockedLevelsFaceIsItsTouchArea) {
    // level_locked.svg: the level pill's size, origin (218, 27), at (900, 510). It has no press,
    // so what is checked is the area itself.
    Screen s;
    s.openMainMenu();
    s.choose(kTwoPlayerY);
    const rt::Instance* locked = s.h.first("obj_Level21");
    const Face face{900 - 109 + 0.6, 510 - 27 + 0.8, 900 - 109 + 180 - 0.6, 510 - 27 + 45.2, 22.2};
    for (const Point& p : face.probes())
        EXPECT_EQ(s.h.world().containsPoint(*locked, p.x, p.y), p.inside) << p.x << ", " << p.y;
}

TEST(TouchAreas, OptionTogglesTakeAPressOnTheirWholeFace) {
    // option_toggle.svg: 116 x 48 drawn three times as wide (348), left edge 12 px left of the
    // toggle's point, its top 3, 13 or 23 px above it; corners of radius 9.2 on screen.
    const struct {
        double y, above;
        int zeppik::GameState::*setting;
        int before;
    } rows[] = {{220, 3, &zeppik::GameState::Music, 1},      {275, 3, &zeppik::GameState::Sound, 1},
                {330, 3, &zeppik::GameState::GameType, 1},   {395, 13, &zeppik::GameState::ShipCount, 5},
                {450, 13, &zeppik::GameState::Pickup, 1},    {515, 23, &zeppik::GameState::Difficulty, 2}};
    for (const auto& r : rows) {
        const double top = r.y - r.above;
        const Face face{588 + 0.6, top + 0.8, 936 - 0.6, top + 47.2, 9.2};
        check({"toggle at y " + std::to_string(int(r.y)),
               [](Screen& s) {
                   s.openMainMenu();
                   s.choose(kOptionsY);
               },
               face.probes(), [&r](Screen& s) { return s.g().*r.setting != r.before; }});
    }
}

TEST(TouchAreas, PilotButtonsTakeAPressOnTheirWholePorthole) {
    // pilot_frame.svg: a porthole of radius 43.5 (its ring to 42.5 and a 1.2 px outline) about
    // the button's point.
    const struct {
        int pilot;
        double x, y;
    } pilots[] = {{11, 450, 250}, {8, 550, 350}, {14, 650, 450}, {19, 750, 450}};
    for (const auto& p : pilots)
        check({"pilot " + std::to_string(p.pilot),
               [](Screen& s) {
                   s.openMainMenu();
                   s.choose(kCampaignY);  // lifted: the grid is armed
               },
               roundProbes(p.x, p.y, 43.5), [&p](Screen& s) { return s.g().Player1Character == p.pilot; }});
}

}  // namespace
