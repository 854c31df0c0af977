/*
 * Captures what the title screen draws and compares the recorded calls with the expected names,
 * places, texts and opacities. Most tests bring the harness to a known frame or open a sub-screen,
 * then call drawTitle(), which runs the draw handler on a fresh capture without running a frame.
 * State written between two captures, such as the quotation slot or a setting, therefore shows up
 * in the next one with no step in between. The title word is also tested by itself, on a canvas
 * that no title screen draws to.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/title_word.h"
#include "frontend/quotes.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;

namespace {

// Flattens a capture into one string per call, in draw order: a sprite gives its name, a text
// gives "font:text", so a dot becomes "fnt_Dot:.". A call with empty text gives the name alone.
std::vector<std::string> layerNames(const DrawCapture& c) {
    std::vector<std::string> out;
    for (const Drawn& d : c.calls) out.push_back(d.op == Drawn::Sprite ? d.name : d.text.empty() ? d.name : d.name + ":" + d.text);
    return out;
}

TEST_F(FrontEnd, LayersRunFromBackdropToPlanetWithTheQuotationUnderThePlanet) {
    runToTitleFrame(300);
    // Set after the run, so the known slot replaces whichever one the screen held.
    title()->quote = 2;
    const DrawCapture c = drawTitle();
    const std::vector<std::string> expected = {
        "spr_Background1", "spr_Moon", "fnt_Quote:\"Magnificent desolation.\"", "fnt_Attribution:-Buzz Aldrin",
        "fnt_Brennix:Zeppik", "fnt_Dot:.", "fnt_Dot:.", "fnt_Dot:.", "spr_Planet",
        "fnt_MainMenu:Campaign", "fnt_MainMenu:Two Player", "fnt_MainMenu:Skirmish", "fnt_MainMenu:Options",
        "fnt_MainMenu:Credits"};
    // Comparing the whole list pins the order as well as the content. The indices below rest on
    // it: backdrop 0, moon 1, quotation 2 and 3, title word and dots 4 to 7, so the planet is 8.
    EXPECT_EQ(layerNames(c), expected);
    const Drawn& backdrop = c.calls[0];
    EXPECT_EQ(backdrop.x, 600);
    EXPECT_EQ(backdrop.y, 360);
    EXPECT_EQ(backdrop.xscale, 1.2);
    EXPECT_NEAR(backdrop.angle, 3, 1e-9);
    EXPECT_DOUBLE_EQ(backdrop.alpha, 1);
    const Drawn& moon = c.calls[1];
    EXPECT_EQ(moon.x, 900);
    // 300 frames in, the moon has risen 120 to y 780, and the planet below has risen 180 to y
    // 1620.
    EXPECT_NEAR(moon.y, 900 - 0.4 * 300, 1e-9);
    const Drawn& planet = c.calls[8];
    EXPECT_EQ(planet.x, 600);
    EXPECT_NEAR(planet.y, 1800 - 0.6 * 300, 1e-9);
    EXPECT_EQ(planet.xscale, 2);
    // During the intro the title word and the menu's labels are drawn, at opacity 0.
    for (const Drawn& d : c.calls)
        if (d.op == Drawn::Text) {
            EXPECT_EQ(d.color, rt::kWhite);
            // The else belongs to this inner test, so it covers the quotation and its attribution,
            // which are at full opacity by now.
            if (d.name == "fnt_MainMenu" || d.name == "fnt_Brennix" || d.name == "fnt_Dot") EXPECT_EQ(d.alpha, 0);
            else EXPECT_DOUBLE_EQ(d.alpha, 1);
        }
}

TEST_F(FrontEnd, SlotElevenShowsNoQuotation) {
    runToTitleFrame(350);
    title()->quote = 11;
    const DrawCapture c = drawTitle();
    EXPECT_TRUE(c.texts("fnt_Quote").empty());
    EXPECT_TRUE(c.texts("fnt_Attribution").empty());
}

TEST_F(FrontEnd, TitleWordAndDotsStandAtTheirPoints) {
    DrawCapture c;
    zeppik::drawTitleWord(c, 0.4);
    // ASSERT rather than EXPECT, because the indexing below needs all four calls: the word first,
    // then its three dots.
    ASSERT_EQ(c.calls.size(), 4u);
    EXPECT_EQ(c.calls[0].text, "Zeppik");
    EXPECT_EQ(c.calls[0].x, 400);
    EXPECT_EQ(c.calls[0].y, 90);
    const double dots[] = {500, 590, 740};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.calls[std::size_t(i + 1)].x, dots[i]);
        EXPECT_EQ(c.calls[std::size_t(i + 1)].y, 170);
    }
    for (const Drawn& d : c.calls) EXPECT_EQ(d.alpha, 0.4);
}

// Every slot's lines and attribution at the points the layout gives them, q being quotey.
TEST_F(FrontEnd, QuotationSlotsFollowTheirLayout) {
    struct Layout {
        // dy is added to quotey, while x is absolute.
        std::vector<std::pair<double, double>> lines;  // (x, dy)
        std::pair<double, double> source;
    };
    const Layout four = {{{130, 0}, {150, 50}, {150, 100}, {150, 150}}, {900, 200}};
    const Layout two = {{{130, 0}, {150, 50}}, {900, 100}};
    const Layout one = {{{430, 0}}, {630, 50}};
    const Layout layouts[11] = {
        four, {{{130, 0}, {150, 50}}, {900, 120}}, one, {{{110, 0}, {130, 50}}, {900, 100}}, two,
        {{{130, 0}, {150, 50}}, {800, 100}}, one, two, one, two, two};
    runToTitleFrame(320);
    // One reading serves all slots, since no frame runs inside the loop.
    const double q = title()->quotey;
    for (int slot = 0; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        title()->quote = slot;
        const DrawCapture c = drawTitle();
        const auto lines = c.texts("fnt_Quote");
        const auto source = c.texts("fnt_Attribution");
        ASSERT_EQ(lines.size(), layouts[slot].lines.size());
        ASSERT_EQ(source.size(), 1u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, layouts[slot].lines[i].first);
            EXPECT_EQ(lines[i].y, q + layouts[slot].lines[i].second);
            EXPECT_EQ(lines[i].align, rt::HAlign::Left);
        }
        EXPECT_EQ(source[0].x, layouts[slot].source.first);
        EXPECT_EQ(source[0].y, q + layouts[slot].source.second);
        // Attributions open with a hyphen; quotations open and close with a double quotation
        // mark, and the two formula slots carry none and say the same.
        EXPECT_EQ(source[0].text[0], '-');
        EXPECT_GT(source[0].text.size(), 2u);
        const bool formula = slot == 6 || slot == 8;
        // Comparing with !formula checks both ways: a quotation must have the mark and a formula
        // must not. The opening mark is looked for on the first line and the closing one on the
        // last, so inner lines are not tested.
        EXPECT_EQ(lines.front().text.front() == '"', !formula);
        EXPECT_EQ(lines.back().text.back() == '"', !formula);
    }
    EXPECT_EQ(zeppik::quotation(6)->lines[0].text, zeppik::quotation(8)->lines[0].text);
    EXPECT_EQ(zeppik::quotation(6)->attribution.text, zeppik::quotation(8)->attribution.text);
    EXPECT_EQ(zeppik::quotation(11), nullptr);
}

TEST_F(FrontEnd, LevelGridLabelsStandLeftOfAndAboveTheirButtons) {
    openMainMenu();
    choose(kSkirmishY);
    // Leaves the labels partway through their fade, so matching levelfade below tells more than
    // matching a full opacity would.
    h.run(20);
    const DrawCapture c = drawTitle();
    EXPECT_TRUE(c.texts("fnt_MainMenu").empty());  // the menu's labels go with its buttons
    const auto labels = c.texts("fnt_TitleScreen");
    ASSERT_EQ(labels.size(), 20u);  // none for the locked 21st
    for (int n = 1; n <= 20; ++n) {
        const Drawn& l = labels[std::size_t(n - 1)];
        EXPECT_EQ(l.text, "Level." + std::to_string(n));
        const rt::Instance* button = h.first("obj_Level" + std::to_string(n));
        // Level 9's button at (500, 410) puts its label at (420, 385).
        EXPECT_EQ(l.x, button->x - 80);
        EXPECT_EQ(l.y, button->y - 25);
        EXPECT_NEAR(l.alpha, title()->levelfade, 1e-12);
    }
}

TEST_F(FrontEnd, OptionsScreenShowsEachSettingsValueAsItChanges) {
    openMainMenu();
    choose(kOptionsY);
    struct Row {
        const char* name;
        double y;
    };
    const Row rows[] = {{"Music", 220}, {"Sound", 275}, {"Game Type", 330}, {"Ship Count", 385}, {"Pickups", 440}, {"Difficulty", 495}};
    // Kept in a named variable because findText returns a pointer into the capture's own calls.
    DrawCapture c = drawTitle();
    for (const Row& r : rows) {
        const Drawn* name = c.findText(r.name);
        ASSERT_NE(name, nullptr) << r.name;
        EXPECT_EQ(name->x, 340);
        EXPECT_EQ(name->y, r.y);
    }
    // Takes a new capture on each call, so it reads the settings as they stand. An empty result
    // means that no value was drawn at that place, or that an empty one was.
    auto valueAt = [&](double y) -> std::string {
        for (const Drawn& d : drawTitle().texts("fnt_TitleScreen"))
            if (d.x == 680 && d.y == y) return d.text;
        return "";
    };
    EXPECT_EQ(valueAt(220), "On");
    EXPECT_EQ(valueAt(330), "Turn Based");
    EXPECT_EQ(valueAt(385), "5");
    EXPECT_EQ(valueAt(440), "on");
    EXPECT_EQ(valueAt(495), "Normal");
    h.hold(0, 600, 450);  // Pickups
    h.run();
    EXPECT_EQ(valueAt(440), "off");  // in the very frame of the change
    // Written straight into the game state through member pointers, with no press or frame. The
    // last two rows hold values without a caption, which must show nothing.
    const struct {
        int zeppik::GameState::*setting;
        int value;
        double y;
        const char* shown;
    } values[] = {{&zeppik::GameState::Music, 2, 220, "Off"},     {&zeppik::GameState::Sound, 2, 275, "Off"},
                  {&zeppik::GameState::GameType, 2, 330, "Real Time"}, {&zeppik::GameState::ShipCount, 1, 385, "1"},
                  {&zeppik::GameState::Difficulty, 1, 495, "Easy"}, {&zeppik::GameState::Difficulty, 3, 495, "Hard"},
                  {&zeppik::GameState::ShipCount, 0, 385, ""},    {&zeppik::GameState::GameType, 7, 330, ""}};
    for (const auto& v : values) {
        g().*v.setting = v.value;
        EXPECT_EQ(valueAt(v.y), v.shown) << v.y << " " << v.value;
    }
}

TEST_F(FrontEnd, PilotGridShowsNoLabels) {
    openMainMenu();
    choose(kCampaignY);
    const DrawCapture c = drawTitle();
    EXPECT_TRUE(c.texts("fnt_MainMenu").empty());
    EXPECT_TRUE(c.texts("fnt_TitleScreen").empty());
    // The title word is still drawn, so the empty results above don't come from an empty capture.
    EXPECT_EQ(c.texts("fnt_Brennix").size(), 1u);
}

}  // namespace
