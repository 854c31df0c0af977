#include <gtest/gtest.h>

#include "base/credits_pages.h"
#include "tests/frontend/front_end_fixture.h"

using namespace front_end_testing;
using zeppik::CreditsPages;

namespace {

// Credits pressed from the main menu at rest: the planet reaches y 350 in the 120th step
// after the press, and page 1 begins 40 frames after that.
class Credits : public FrontEnd {
protected:
    long press = 0;  // the frame of the press on "Credits"
    void open() {
        openMainMenu();
        h.hold(0, 600, kCreditsY);
        h.run();
        press = h.frame();
        h.release(0);
        h.run();
    }
    void runToAfterPress(long n) { h.runTo(press + n); }
    int page() {
        const CreditsPages& c = title()->credits;
        return c.createdby ? 1 : c.soundandmusic ? 2 : c.specialthanks ? 3 : 0;
    }
};

TEST_F(Credits, PagesFadeInAndOutInTurnThenTheMenuReturns) {
    open();
    EXPECT_EQ(g().Credits, 1);
    EXPECT_EQ(h.count("obj_Back"), 0);  // the credits need no Back button
    runToAfterPress(118);
    EXPECT_EQ(title()->credits.toggle, 0);
    runToAfterPress(119);  // the planet is at its sub-screen place: the cycle starts
    EXPECT_DOUBLE_EQ(title()->planetlocy, 350);
    EXPECT_EQ(title()->credits.toggle, 1);
    EXPECT_EQ(title()->alarm(1), 40);
    const long start = press + 159;  // page 1's advance
    struct Mark {
        long at;  // frames after page 1's advance
        int page;
        double fade;
    };
    const Mark marks[] = {
        {-1, 0, 0},   {0, 1, 0.01},  {99, 1, 1},   {299, 1, 1}, {300, 1, 0.99}, {399, 1, 0},
        {499, 1, 0},  {500, 2, 0.01}, {599, 2, 1}, {800, 2, 0.99}, {999, 2, 0}, {1000, 3, 0.01},
        {1299, 3, 1}, {1300, 3, 0.99}, {1499, 3, 0},
    };
    for (const Mark& m : marks) {
        h.runTo(start + m.at);
        EXPECT_EQ(page(), m.page) << "frame " << m.at;
        EXPECT_NEAR(title()->credits.creditsfade, m.fade, 1e-9) << "frame " << m.at;
        EXPECT_EQ(g().Credits, 1) << "frame " << m.at;
    }
    h.runTo(start + 1500);  // the cycle ends: the menu comes back with the title word at 0
    EXPECT_EQ(g().Credits, 0);
    EXPECT_EQ(title()->modeselect, 1);
    EXPECT_NEAR(title()->brennixfade, 0.02, 1e-12);  // set to 0 by the alarm, faded once by the step
    EXPECT_EQ(h.count("obj_OnePlayer"), 1);
    const CreditsPages& c = title()->credits;
    EXPECT_EQ(c.toggle + c.fadein + c.fadeout + c.createdby + c.soundandmusic + c.specialthanks, 0);
    EXPECT_EQ(c.creditsfade, 0);
    EXPECT_EQ(title()->alarm(1), -1);
    EXPECT_EQ(title()->alarm(2), -1);
}

TEST_F(Credits, TheMenuActsOnlyOnceTheTitleWordIsBack) {
    open();
    h.runTo(press + 159 + 1500);
    h.hold(0, 600, kOptionsY);
    h.run(43);
    EXPECT_EQ(g().Options, 0);
    h.run(2);
    EXPECT_EQ(g().Options, 1);
}

TEST_F(Credits, TheTitleWordStaysAndTheMenuLabelsHideWhileTheyRun) {
    open();
    runToAfterPress(300);  // page 1 fully shown
    EXPECT_DOUBLE_EQ(title()->brennixfade, 0.9);
    const DrawCapture shown = drawTitle();
    EXPECT_TRUE(shown.texts("fnt_MainMenu").empty());
    ASSERT_NE(shown.findText("Created by"), nullptr);
    const Drawn& line = *shown.findText("Created by");
    EXPECT_EQ(line.x, 600);
    EXPECT_EQ(line.y, 300);
    EXPECT_EQ(line.align, rt::HAlign::Center);
    EXPECT_NEAR(line.alpha, title()->credits.creditsfade, 1e-12);
}

TEST_F(Credits, RDropsThePendingPages) {
    open();
    runToAfterPress(300);
    ASSERT_EQ(title()->credits.createdby, 1);
    h.unpress(rt::Key::R);
    h.run();
    EXPECT_EQ(g().Credits, 0);
    EXPECT_EQ(title()->pressanykey, 1);
    EXPECT_EQ(title()->credits.createdby, 0);
    EXPECT_EQ(title()->alarm(2), -1);
}

// The page cycle on its own, as the closing sequence runs it: its first fade-out finds no
// page, and page 4 follows page 3 and stays.
class Owner final : public rt::Instance {
public:
    Owner() : Instance(rt::kindNamed("test_CreditsOwner")) {}
    void onAlarm(int n) override {
        if (pages.handlesAlarm(n) && pages.onAlarm(*this, n) == CreditsPages::Result::FinalPageShown) gameOver = 1;
    }
    void onStep() override { pages.fade(); }
    CreditsPages pages{3, 0, CreditsPages::Ending::FinalPage};
    int gameOver = 0;
};

TEST(CreditsPageCycle, ClosingSequenceRunsToTheFinalPageAndKeepsIt) {
    rt::World world(rt::Services{});
    world.addRoom({"room", rt::kBlack, nullptr});
    world.start("room");
    Owner& owner = world.create<Owner>(0, 0);
    auto runTo = [&](long frame) {
        while (world.frameNumber() < frame) {
            world.runFrame({}, nullptr);
            world.endFrame();
        }
    };
    owner.pages.startWithFadeOut(owner, 100);
    EXPECT_EQ(owner.pages.toggle, 1);
    runTo(100);  // fade-out with no page: the advance comes 100 frames later
    EXPECT_EQ(owner.pages.fadeout, 1);
    EXPECT_EQ(owner.alarm(3), 100);
    runTo(200);
    EXPECT_EQ(owner.pages.createdby, 1);
    EXPECT_EQ(owner.pages.lines().size(), 2u);
    runTo(1700);
    EXPECT_EQ(owner.pages.finalscore, 1);
    EXPECT_EQ(owner.gameOver, 1);
    ASSERT_EQ(owner.pages.lines().size(), 1u);
    EXPECT_EQ(owner.pages.lines()[0].text, "Thank you for playing");
    EXPECT_EQ(owner.pages.lines()[0].y, 300);
    runTo(1800);
    EXPECT_DOUBLE_EQ(owner.pages.creditsfade, 1);
    runTo(5000);  // stays
    EXPECT_EQ(owner.pages.finalscore, 1);
    EXPECT_DOUBLE_EQ(owner.pages.creditsfade, 1);
    EXPECT_EQ(owner.alarm(0), -1);
    EXPECT_EQ(owner.alarm(3), -1);
    rt::FieldList fields;
    owner.pages.trace(fields);
    EXPECT_EQ(fields.back().first, "finalscore");
}

TEST(CreditsPageCycle, FadeStaysWithinZeroAndOne) {
    CreditsPages pages{1, 2, CreditsPages::Ending::BackToMenu};
    pages.fadein = 1;
    for (int i = 0; i < 150; ++i) pages.fade();
    EXPECT_EQ(pages.creditsfade, 1);
    pages.fadein = 0;
    pages.fadeout = 1;
    for (int i = 0; i < 99; ++i) pages.fade();
    EXPECT_GT(pages.creditsfade, 0);
    pages.fade();
    EXPECT_EQ(pages.creditsfade, 0);
    pages.fade();
    EXPECT_EQ(pages.creditsfade, 0);
}

// The pages as the layout places them: page 2 has its heading and ten lines 40 apart.
TEST(CreditsPageCycle, PagesHoldTheirLinesAtTheirPlaces) {
    CreditsPages pages{1, 2, CreditsPages::Ending::BackToMenu};
    pages.createdby = 1;
    auto lines = pages.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Created by");
    EXPECT_EQ(lines[0].y, 300);
    EXPECT_EQ(lines[1].y, 340);
    pages.createdby = 0;
    pages.soundandmusic = 1;
    lines = pages.lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].text.rfind("Sound and Music from ", 0), 0u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].y, 250 + 40 * double(i));
    pages.soundandmusic = 0;
    pages.specialthanks = 1;
    lines = pages.lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "Special thanks to");
    EXPECT_EQ(lines[5].text, "Friends and Family");
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].y, 250 + 40 * double(i));
}

}  // namespace
