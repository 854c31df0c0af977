/*
 * Covers the look at which renderer SDL would offer: when it is worth doing, how its answer is
 * passed on as text, and what a probe yields when no look is made. The answer is three lines, each
 * ended by a newline, which toLines writes and fromLines reads back. An answer that doesn't fit
 * that form gives an empty optional, never a partly filled one.
 */
#include "runtime/sdl/renderer_probe.h"

#include <gtest/gtest.h>

#include "tests/sdl/sdl_test_support.h"

namespace {

using rt::sdl::OfferedRenderer;
using sdl_test::Env;

TEST(RendererProbe, LooksOnlyOnARealDisplayWithNoRendererChosen) {
    const struct {
        const char* video;
        const char* chosen;
        bool look;
    } cases[] = {
        {"", "", true},         {"x11", "", true},          {"wayland", "", true},
        {"dummy", "", false},   {"offscreen", "", false},   {"", "software", false},
        {"x11", "opengl", false}, {"wayland", "opengles2", false},
    };
    // An empty video driver counts as a real display, but an empty renderer means none was chosen.
    for (const auto& c : cases)
        EXPECT_EQ(rt::sdl::worthALook(c.video, c.chosen), c.look) << "'" << c.video << "' '" << c.chosen << "'";
}

TEST(RendererProbe, HandsTheOfferOverAsThreeLines) {
    const OfferedRenderer offer{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org"};
    EXPECT_EQ(rt::sdl::toLines(offer), "opengl\nllvmpipe (LLVM 15.0.6, 256 bits)\nMesa/X.org\n");
    const auto back = rt::sdl::fromLines("opengl\nllvmpipe (LLVM 15.0.6, 256 bits)\nMesa/X.org\n");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->renderer, "opengl");
    EXPECT_EQ(back->glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(back->glVendor, "Mesa/X.org");
    // Only the first line must have text: a renderer without GL strings still gives a valid offer,
    // with both left empty.
    const auto software = rt::sdl::fromLines("software\n\n\n");
    ASSERT_TRUE(software.has_value());
    EXPECT_EQ(software->renderer, "software");
    EXPECT_EQ(software->glRenderer, "");
    EXPECT_EQ(software->glVendor, "");
}

TEST(RendererProbe, ABrokenAnswerTellsNothing) {
    const char* broken[] = {
        "",                                 // the look found no renderer, or died
        "opengl\nllvmpipe\n",               // cut short
        "opengl\nllvmpipe\nMesa",           // the last line unfinished
        "opengl\nllvmpipe\nMesa\nextra\n",  // more than it says
        "\nllvmpipe\nMesa\n",               // no renderer's name
    };
    for (const char* b : broken) EXPECT_FALSE(rt::sdl::fromLines(b).has_value()) << b;
}

// Where it does not look, it has nothing to hand over.
TEST(RendererProbe, OnDummyVideoOrWithTheRendererChosenTakesNothing) {
    const struct {
        const char* video;
        const char* chosen;
    } cases[] = {{"dummy", nullptr}, {"offscreen", nullptr}, {"dummy", "software"}, {nullptr, "opengl"}};
    for (const auto& c : cases) {
        Env video{"SDL_VIDEODRIVER", c.video};
        Env chosen{"SDL_RENDER_DRIVER", c.chosen};
        // Declared after both variables, so they are in place when the probe is built and it is
        // destroyed before either Env object.
        rt::sdl::RendererProbe probe;
        EXPECT_FALSE(probe.take().has_value()) << (c.video ? c.video : "") << " " << (c.chosen ? c.chosen : "");
    }
}

}  // namespace
