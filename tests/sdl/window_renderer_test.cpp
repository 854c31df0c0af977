/*
 * Checks which kind of renderer makeRenderer returns and what it writes to stderr, given a
 * description of the OpenGL on offer that the test makes up. The fixture starts SDL's dummy video
 * afresh for each test, so no graphics hardware is needed. Messages are compared whole, so
 * rewording one in the runtime means changing it here too.
 */
#include "runtime/sdl/window_renderer.h"

#include <gtest/gtest.h>

#include "tests/sdl/sdl_test_support.h"

namespace {

using rt::sdl::OfferedRenderer;
using sdl_test::Env;

// A window on SDL's dummy video, which offers only SDL's software renderer.
class WindowRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("test", 0, 0, 64, 64, 0));
        ASSERT_TRUE(window) << SDL_GetError();
    }
    // The window has to go before SDL_Quit shuts down the video it belongs to; left to the
    // member's destructor, it would go after.
    void TearDown() override {
        window.reset();
        SDL_Quit();
    }
    // Makes the renderer; keeps what went to stderr in `said` and whether it is SDL's software one.
    bool makeSoftware(const OfferedRenderer* offered) {
        testing::internal::CaptureStderr();
        rt::sdl::RendererPtr r = rt::sdl::makeRenderer(window.get(), offered);
        said = testing::internal::GetCapturedStderr();
        SDL_RendererInfo info{};
        // A null renderer gives false here without being queried.
        return r && SDL_GetRendererInfo(r.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    // Members are built before SetUp runs, so the driver is already chosen when SDL_Init looks for
    // it.
    Env video{"SDL_VIDEODRIVER", "dummy"};
    Env chosen{"SDL_RENDER_DRIVER", nullptr};
    rt::sdl::WindowPtr window;
    std::string said;
};

TEST_F(WindowRendererTest, OpenGlOfferedOnLlvmpipeIsSaidAndGivesSdlsSoftwareRenderer) {
    const OfferedRenderer offered{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org"};
    EXPECT_TRUE(makeSoftware(&offered));
    EXPECT_EQ(said, "zeppik: OpenGL is drawn in software (llvmpipe); using SDL's software renderer\n");
}

TEST_F(WindowRendererTest, AHardwareOfferOrNoneSaysNothing) {
    const OfferedRenderer gpu{"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "NVIDIA Corporation"};
    EXPECT_TRUE(makeSoftware(&gpu));  // the dummy video has nothing else
    EXPECT_EQ(said, "");
    EXPECT_TRUE(makeSoftware(nullptr));
    EXPECT_EQ(said, "");
}

TEST_F(WindowRendererTest, ARendererTheUserChoseIsSaidAndKept) {
    Env user{"SDL_RENDER_DRIVER", "opengl"};
    const OfferedRenderer offered{"opengl", "softpipe", "VMware, Inc."};
    // The result is left unchecked because the dummy video has no OpenGL to give; the message
    // alone shows the decision.
    makeSoftware(&offered);
    EXPECT_EQ(said, "zeppik: OpenGL is drawn in software (softpipe); keeping SDL_RENDER_DRIVER=opengl\n");
}

TEST_F(WindowRendererTest, TheSoftwareRendererDescribesItselfWithoutGlStrings) {
    rt::sdl::RendererPtr r(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(r) << SDL_GetError();
    const OfferedRenderer o = rt::sdl::describe(r.get());
    EXPECT_EQ(o.renderer, "software");
    EXPECT_EQ(o.glRenderer, "");
    EXPECT_EQ(o.glVendor, "");
}

}  // namespace
