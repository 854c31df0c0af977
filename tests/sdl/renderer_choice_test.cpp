/*
 * Checks chooseRenderer, which takes what is known of the renderer SDL offers and decides whether
 * to change to SDL's software renderer, with a note to explain it. The tables cover three
 * outcomes: OpenGL drawn in software with nothing requested is replaced, hardware or SDL's own
 * software renderer is kept silently, and a requested renderer is kept but still noted if it draws
 * in software. The facts are listed as renderer, GL renderer, GL vendor and requested driver.
 */
#include "runtime/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace {

using rt::sdl::chooseRenderer;
using rt::sdl::RendererFacts;

// Ends the note only when the renderer is replaced; a kept one ends with "; keeping
// SDL_RENDER_DRIVER=" and its name.
constexpr const char* kSwitch = "; using SDL's software renderer";

TEST(RendererChoice, OpenGlDrawnInSoftwareGivesWayToSdlsSoftwareRenderer) {
    const struct {
        RendererFacts facts;
        std::string note;
    } cases[] = {
        {{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org", ""}, "(llvmpipe)"},
        {{"opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", ""}, "(llvmpipe)"},
        {{"opengl", "softpipe", "VMware, Inc.", ""}, "(softpipe)"},
        {{"opengl", "Software Rasterizer", "Mesa Project", ""}, "(swrast)"},
        {{"opengl", "Gallium 0.4 on swrast", "Mesa", ""}, "(swrast)"},
        {{"opengl", "Mesa DRI", "swrast", ""}, "(swrast)"},                  // named by the vendor only
        {{"opengl", "Mesa OffScreen", "llvmpipe project", ""}, "(llvmpipe)"},
        {{"llvmpipe", "", "", ""}, "(llvmpipe)"},                           // named by the renderer only
        {{"opengl", "LLVMPIPE (LLVM 15.0.6, 128 bits)", "MESA", ""}, "(llvmpipe)"},
        {{"opengl", "SoftPipe", "", ""}, "(softpipe)"},
        {{"opengl", "", "SWRast", ""}, "(swrast)"},
        {{"opengl", "zink (llvmpipe (LLVM 15.0.6, 256 bits))", "Collabora Ltd", ""}, "(llvmpipe)"},
    };
    // The name in brackets is a fixed lower-case one, not the driver's own text: "LLVMPIPE (LLVM
    // 15.0.6, 128 bits)" is noted as (llvmpipe), and "Software Rasterizer" as (swrast).
    for (const auto& c : cases) {
        const auto choice = chooseRenderer(c.facts);
        EXPECT_TRUE(choice.software) << c.facts.glRenderer << " / " << c.facts.glVendor;
        EXPECT_EQ(choice.note, "OpenGL is drawn in software " + c.note + kSwitch) << c.facts.glRenderer;
    }
}

TEST(RendererChoice, GraphicsHardwareAndSdlsOwnSoftwareRendererAreKeptWithoutANote) {
    const RendererFacts cases[] = {
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Intel", ""},
        {"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "NVIDIA Corporation", ""},
        {"opengles2", "Mali-G52", "ARM", ""},
        // radeonsi names LLVM, which is not llvmpipe
        {"opengl", "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "AMD", ""},
        {"opengl", "", "", ""},  // the GL strings could not be read
        {"direct3d11", "", "", ""},
        {"software", "", "", ""},
        {"Software", "", "", ""},
        {"software", "", "", "software"},
    };
    for (const auto& facts : cases) {
        const auto choice = chooseRenderer(facts);
        EXPECT_FALSE(choice.software) << facts.renderer << " / " << facts.glRenderer;
        EXPECT_EQ(choice.note, "") << facts.renderer << " / " << facts.glRenderer;
    }
}

TEST(RendererChoice, ARendererTheUserChoseIsKeptEvenWhenDrawnInSoftware) {
    const struct {
        RendererFacts facts;
        std::string note;
    } cases[] = {
        {{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org", "opengl"},
         "OpenGL is drawn in software (llvmpipe); keeping SDL_RENDER_DRIVER=opengl"},
        {{"opengles2", "softpipe", "VMware, Inc.", "opengles2"},
         "OpenGL is drawn in software (softpipe); keeping SDL_RENDER_DRIVER=opengles2"},
        {{"opengl", "Software Rasterizer", "Mesa Project", "OpenGL"},
         "OpenGL is drawn in software (swrast); keeping SDL_RENDER_DRIVER=OpenGL"},
        {{"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "NVIDIA Corporation", "opengl"}, ""},
    };
    // The software flag means "change to SDL's renderer", not "drawn in software", so it stays
    // false here even for llvmpipe. The request is repeated as the user spelt it: "OpenGL" stays
    // "OpenGL" in the note.
    for (const auto& c : cases) {
        const auto choice = chooseRenderer(c.facts);
        EXPECT_FALSE(choice.software) << c.facts.requested;
        EXPECT_EQ(choice.note, c.note);
    }
}

}  // namespace
