#pragma once
// Drives the title screen headless: the splash is run out, then frame k of the title
// screen is frame 350 + k of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/title_screen.h"
#include "tests/support/game_harness.h"

namespace front_end_testing {

// Every draw call a handler makes, for asserting on what is shown.
struct Drawn {
    enum Op { Sprite, Text, Rect } op;
    std::string name;  // the sprite's or the font's
    std::string text;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
    rt::Color color;
    rt::HAlign align = rt::HAlign::Left;
};

class DrawCapture final : public rt::Canvas {
public:
    std::vector<Drawn> calls;
    void clear(rt::Color) override {}
    void sprite(const rt::Sprite& s, int, double x, double y, double xs, double ys, double angle, rt::Color c,
                double alpha, rt::Blend) override {
        calls.push_back({Drawn::Sprite, s.name, "", x, y, xs, ys, angle, alpha, c});
    }
    void text(std::string_view font, std::string_view text, double x, double y, rt::Color c, double alpha,
              rt::HAlign align) override {
        calls.push_back({Drawn::Text, std::string(font), std::string(text), x, y, 1, 1, 0, alpha, c, align});
    }
    void rect(double x1, double y1, double, double, rt::Color c, double alpha) override {
        calls.push_back({Drawn::Rect, "", "", x1, y1, 1, 1, 0, alpha, c});
    }
    std::vector<Drawn> texts(const std::string& font) const {
        std::vector<Drawn> out;
        for (const Drawn& d : calls)
            if (d.op == Drawn::Text && d.name == font) out.push_back(d);
        return out;
    }
    const Drawn* findText(const std::string& text) const {
        for (const Drawn& d : calls)
            if (d.op == Drawn::Text && d.text == text) return &d;
        return nullptr;
    }
};

class FrontEnd : public ::testing::Test {
protected:
    explicit FrontEnd(std::uint64_t seed = 1) : h(seed) { h.skipSplash(); }

    static constexpr long kTitleStart = 350;  // the title screen's first step is frame 351
    testing_support::GameHarness h;

    zeppik::TitleScreen* title() { return h.first<zeppik::TitleScreen>("obj_TitleScreen"); }
    zeppik::GameState& g() { return h.g(); }
    // Runs until frame k of the title screen has run.
    void runToTitleFrame(long k) { h.runTo(kTitleStart + k); }

    // A touch held for one frame at a point, then lifted (two frames).
    void pressAndLift(double x, double y) {
        h.hold(0, x, y);
        h.run();
        h.release(0);
        h.run();
    }
    // Skips the intro with a tap and waits until the title word has faded in, so that the
    // main-menu buttons act.
    void openMainMenu() {
        h.tap(0, 640, 100);
        h.run();
        h.run(45);
        ASSERT_DOUBLE_EQ(title()->brennixfade, 0.9);
    }
    // Presses a main-menu button at its point and lifts the finger where it pressed.
    void choose(double y) { pressAndLift(600, y); }

    std::vector<std::string> soundsOf(const rt::FrameLog& log) { return testing_support::soundCalls(log); }
    int clicks() {
        int n = 0;
        for (const rt::SoundCall& c : h.log().sounds) n += c.sound == "snd_Click" && c.op == rt::SoundCall::Op::Play;
        return n;
    }
    DrawCapture drawTitle() {
        DrawCapture capture;
        title()->onDraw(capture);
        return capture;
    }
};

// Main-menu button points.
inline constexpr double kCampaignY = 440, kTwoPlayerY = 500, kSkirmishY = 560, kOptionsY = 620, kCreditsY = 680;

}  // namespace front_end_testing
