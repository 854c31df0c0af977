// The examples in assets/sounds/README.md are what later sounds get copied from: they must
// parse and render, and their effects must stay short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/synth/synth.h"
#include "tests/synth/signal_checks.h"

namespace {

// The text of every fenced block marked with `kind` (```sfx or ```score).
std::vector<std::string> blocks(const std::string& markdown, const std::string& kind) {
    std::vector<std::string> found;
    const std::string open = "```" + kind + "\n";
    for (std::size_t at = markdown.find(open); at != std::string::npos; at = markdown.find(open, at)) {
        at += open.size();
        const std::size_t end = markdown.find("```", at);
        found.push_back(markdown.substr(at, end - at));
        at = end;
    }
    return found;
}

TEST(ReadmeExamples, EveryExampleRenders) {
    const std::string readme = synth_test::readSound("README.md");
    ASSERT_FALSE(readme.empty()) << "assets/sounds/README.md not found";
    const auto effects = blocks(readme, "sfx");
    const auto scores = blocks(readme, "score");
    EXPECT_FALSE(effects.empty());
    EXPECT_FALSE(scores.empty());
    for (const std::string& recipe : effects) {
        const auto s = synth::renderEffect(recipe, "README.md");
        EXPECT_LT(s.size(), 3u * synth::kSampleRate) << recipe;
        EXPECT_NEAR(synth_test::peakOf(s), 0.5f, 0.2f) << recipe;
    }
    for (const std::string& score : scores) {
        const auto s = synth::renderMusic(score, "README.md");
        EXPECT_LT(synth_test::seamStep(s), 2 * synth_test::stepsBesideSeam(s)) << score;
    }
}

}  // namespace
