#include "runtime/synth/levels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LoudnessLeft, FollowsTheLoudestWindowStillToCome) {
    // 4410 samples at 0.5, 4410 at 0.05 (20 dB down), 4410 of silence; steps of 441, windows
    // of 882. A window's energy is 882 * 0.25 while wholly loud: the steps whose window ends by
    // sample 4410 (0 to 8) still have that to come. Step 9's window is half loud, half quiet;
    // from step 10 only the quiet part is left (a hundredth), from 19 half of that, from 20 none.
    std::vector<float> s(3 * 4410, 0.0f);
    for (std::size_t i = 0; i < 4410; ++i) s[i] = 0.5f;
    for (std::size_t i = 4410; i < 8820; ++i) s[i] = 0.05f;
    const std::vector<float> left = synth::loudnessLeft(s, 441, 882);
    ASSERT_EQ(left.size(), 30u);
    struct Case {
        std::size_t step;
        float left;
    };
    const Case cases[] = {{0, 1.0f},   {8, 1.0f},    {9, 0.505f}, {10, 0.01f},
                          {18, 0.01f}, {19, 0.005f}, {20, 0.0f},  {29, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(left[c.step], c.left, 1e-5) << c.step;
    // A sound whose loudest moment comes late counts as whole until then.
    std::vector<float> swell(s.rbegin(), s.rend());
    EXPECT_FLOAT_EQ(synth::loudnessLeft(swell, 441, 882)[0], 1.0f);
    EXPECT_TRUE(synth::loudnessLeft({}, 441, 882).empty());
}

}  // namespace
