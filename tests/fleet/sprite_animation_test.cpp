// Ships and power-ups turn their sprite's frames at a fifth of a frame per frame, match long.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/combat/powerup.h"
#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {

// In a two-player match nothing moves or fires untouched: the pickups lie uncollected and
// no outcome ends the level.
const MatchSetup kQuietMatch{.onePlayer = 0, .twoPlayer = 1};
constexpr int kSteps = 2000;  // 400 sprite frames shown

struct Watched {
    std::string name;
    rt::KindId kind;
    int id;
    int start;   // a whole frame
    int frames;  // of its sprite
    std::vector<double> images;  // after each frame run
};

Watched watch(const rt::Instance& i) {
    return {i.kindName(), i.kind(), i.id(), int(i.image), i.sprite ? i.sprite->frames : 0, {}};
}

// Runs the frames, keeping each watched instance's image after each; false if one is gone.
bool follow(GameHarness& h, std::vector<Watched>& all) {
    for (int k = 1; k <= kSteps; ++k) {
        h.run();
        for (Watched& w : all) {
            const rt::Instance* found = nullptr;
            h.world().each(w.kind, [&](rt::Instance& i) { found = i.id() == w.id ? &i : found; });
            if (!found) {
                ADD_FAILURE() << w.name << " is gone at step " << k;
                return false;
            }
            w.images.push_back(found->image);
        }
    }
    return true;
}

// From a whole frame, a fifth a step: each value exactly its number of fifths (as the trace
// prints it, 0.6 and never 0.6000000000000001), and each frame shown for five values in a row,
// the start value counted, the last frame followed by the first.
void expectFifths(const Watched& w) {
    ASSERT_GT(w.frames, 1) << w.name;
    const int turn = 5 * w.frames;
    for (std::size_t k = 1; k <= w.images.size(); ++k)
        ASSERT_EQ(w.images[k - 1], double((5 * w.start + int(k)) % turn) / 5) << w.name << ", step " << k;
    std::vector<double> values{double(w.start)};
    values.insert(values.end(), w.images.begin(), w.images.end());
    int runs = 0;
    for (std::size_t i = 0; i + 5 <= values.size(); i += 5, ++runs)
        for (std::size_t j = i; j < i + 5; ++j)
            ASSERT_EQ(int(std::floor(values[j])), (w.start + runs) % w.frames)
                << w.name << ": value " << j << ", in run " << runs;
    EXPECT_EQ(runs, kSteps / 5) << w.name;
}

}  // namespace

TEST(PickupAnimation, EachOfTheSevenKindsShowsEveryFrameForFiveFrames) {
    GameHarness h;
    startBattle(h, kQuietMatch);
    std::vector<Watched> all;
    for (int kind = 1; kind <= zeppik::kPowerUpKinds; ++kind) {
        const auto& p = h.world().create<zeppik::PowerUp>(640, 240 + 30 * kind, kind);
        ASSERT_EQ(p.image, 0) << p.kindName() << " starts at its first frame";
        all.push_back(watch(p));
    }
    ASSERT_TRUE(follow(h, all));
    for (const Watched& w : all) expectFifths(w);
}

TEST(ShipAnimation, EveryShipsSpriteShowsEachFrameForFiveFramesFromItsDrawnStart) {
    GameHarness h;
    startMatch(h, kQuietMatch);
    auto* catalogue = h.first<zeppik::LevelSelect>("obj_LevelSelect");
    ASSERT_NE(catalogue, nullptr);
    catalogue->onAlarm(zeppik::LevelSelect::kBuildAlarm);  // the level is built between frames
    std::vector<Watched> all;
    zeppik::eachSlot([&](Side side, int slot) {
        const zeppik::Ship* s = ship(h, side, slot);
        ASSERT_NE(s, nullptr) << "no ship in slot " << slot;
        // A pick among 1 to 8, counted round the pilot's eight frames.
        EXPECT_EQ(s->image, std::floor(s->image)) << s->kindName();
        EXPECT_GE(s->image, 0) << s->kindName();
        EXPECT_LE(s->image, 7) << s->kindName();
        all.push_back(watch(*s));
    });
    ASSERT_EQ(all.size(), 10u);
    ASSERT_TRUE(follow(h, all));
    for (const Watched& w : all) {
        EXPECT_EQ(w.frames, 8) << w.name;
        expectFifths(w);
    }
}
