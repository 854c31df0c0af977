#include "runtime/sdl/app.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/world.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::Env;
using sdl_test::svg;
using sdl_test::TempDir;

struct Record {
    int steps = 0;
    int factoryCalls = 0;
    rt::Services services;  // the pointers are gone once the game has ended
    bool hadSprite = false;
};

// Counts its steps and ends the game on the frame it is told to, drawing its sprite.
struct Ender : rt::Instance {
    Ender(Record& r, std::function<void(rt::World&)> each)
        : rt::Instance(rt::kindNamed("obj_TestEnder")), record(r), step(std::move(each)) {}
    void onStep() override {
        ++record.steps;
        step(world());
    }
    Record& record;
    std::function<void(rt::World&)> step;
};

struct TestProgram : rt::Program {
    TestProgram(const rt::Services& s, Record& record, std::function<void(rt::World&)> step) : game(s) {
        game.addRoom({"rm_Test", rt::kBlack, [&record, step](rt::World& w) {
                          w.create<Ender>(640, 360, record, step).sprite = &w.sprite("spr_A");
                      }});
        game.start("rm_Test");
    }
    rt::World& world() override { return game; }
    rt::World game;
};

class WindowedTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("sprites/a.svg", svg(20, 20, R"(<rect width="20" height="20" fill="#fff"/>)"));
        dir.write("sprites/manifest.txt", "spr_A a.svg 1 center rectangle\n");
        dir.write("fonts.txt", "fnt_Test | Play | 20 | Regular | fonts-play\n");
        dir.write("sounds/sounds.txt", "# silence\n");
    }
    // Runs the windowed game with a program whose instance does `step` every frame;
    // returns the exit status and keeps what went to stderr in `said`.
    int run(std::function<void(rt::World&)> step) {
        testing::internal::CaptureStderr();
        const int status = rt::sdl::runWindowed(dir.path(), 1234, [&](const rt::Services& s) {
            ++record.factoryCalls;
            record.services = s;
            record.hadSprite = s.sprites && s.sprites->find("spr_A");
            return std::make_unique<TestProgram>(s, record, step);
        });
        said = testing::internal::GetCapturedStderr();
        return status;
    }
    static void endOnFrame5(rt::World& w) {
        if (w.frameNumber() == 5) w.endGame();
    }

    TempDir dir;
    Env video{"SDL_VIDEODRIVER", "dummy"};
    Env audio{"SDL_AUDIODRIVER", "dummy"};
    Record record;
    std::string said;
};

TEST_F(WindowedTest, RunsFramesUntilTheWorldEndsTheGame) {
    EXPECT_EQ(run(endOnFrame5), 0) << said;
    EXPECT_EQ(said, "");
    EXPECT_EQ(record.steps, 5);
    EXPECT_NE(record.services.audio, nullptr);
    EXPECT_EQ(record.services.adverts, nullptr);  // the desktop has no advert service
    EXPECT_TRUE(record.hadSprite);
    EXPECT_EQ(record.services.seed, 1234u);
}

TEST_F(WindowedTest, StartUpErrorsAreOneLineAndExitOne) {
    dir.write("fonts.txt", "fnt_Test | Plai | 20 | Regular | fonts-play\n");
    EXPECT_EQ(run(endOnFrame5), 1);
    EXPECT_EQ(said, "zeppik: font 'Plai' (fnt_Test) not found: install the Debian package fonts-play\n");

    std::filesystem::remove(dir.at("sprites/manifest.txt"));
    EXPECT_EQ(run(endOnFrame5), 1);
    EXPECT_EQ(said, "zeppik: cannot open " + dir.at("sprites/manifest.txt") + "\n");
    EXPECT_EQ(record.factoryCalls, 0);

    Env noDisplay("SDL_VIDEODRIVER", "no-such-display");
    EXPECT_EQ(run(endOnFrame5), 1);
    EXPECT_EQ(said.rfind("zeppik: no display (", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(WindowedTest, AFailureInAFrameEndsWithItsMessage) {
    EXPECT_EQ(run([](rt::World& w) {
                  if (w.frameNumber() == 3) w.sprite("spr_Missing");
              }),
              1);
    EXPECT_EQ(said, "zeppik: unknown sprite spr_Missing\n");
    EXPECT_EQ(record.steps, 3);
}

// The masks are made in the background while the game runs: a sprite found damaged there,
// one the game has not even used, stops it with the message loading would have given. The
// thread may finish before the first frame or some frames in, so only the end is fixed.
TEST_F(WindowedTest, ADamagedSpriteTheGameNeverUsesStillEndsItWithItsMessage) {
    dir.write("sprites/b.svg", svg(20, 20, ""));
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center rectangle\nspr_B b.svg 1 center precise\n");
    constexpr int kLast = 600;  // ten seconds: far longer than the thread needs
    EXPECT_EQ(run([](rt::World& w) {
                  if (w.frameNumber() == kLast) w.endGame();
              }),
              1);
    EXPECT_EQ(said, "zeppik: SVG " + dir.at("sprites/b.svg") + " (spr_B) draws nothing: every pixel is transparent\n");
    EXPECT_LT(record.steps, kLast);
}

}  // namespace
