// Whether a window would be seen, from the environment alone.
#include "runtime/sdl/display_check.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayCheck, NoDisplayAndNoDriverIsAnErrorNamingTheVariables) {
    const std::string none = "no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given";
    struct Case {
        const char *display, *wayland, *driver;
        bool seen;
    };
    for (const Case& c : {Case{nullptr, nullptr, nullptr, false}, Case{"", "", "", false},  // empty is unset
                          Case{":0", nullptr, nullptr, true}, Case{nullptr, "wayland-0", nullptr, true},
                          Case{nullptr, nullptr, "dummy", true}, Case{nullptr, nullptr, "offscreen", true},
                          Case{"", nullptr, "x11", true}, Case{":1", "wayland-1", "", true}}) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " / " + (c.wayland ? c.wayland : "(unset)") +
                     " / " + (c.driver ? c.driver : "(unset)"));
        EXPECT_EQ(rt::sdl::whyNoDisplay(c.display, c.wayland, c.driver), c.seen ? "" : none);
    }
}

// SDL starts even where the named display does not answer, on a driver that draws unseen.
TEST(DisplayCheck, AnUnseenDriverNotAskedForIsAnErrorNamingTheDisplaysTried) {
    struct Case {
        const char *display, *wayland, *driver, *chosen;
        std::string why;
    };
    const Case cases[] = {
        {":987", nullptr, nullptr, "offscreen", "no display: cannot open DISPLAY :987"},
        {":987", "", nullptr, "dummy", "no display: cannot open DISPLAY :987"},
        {nullptr, "w-9", nullptr, "offscreen", "no display: cannot open WAYLAND_DISPLAY w-9"},
        {":9\n", "w-9", "", "offscreen", "no display: cannot open DISPLAY :9\\n or WAYLAND_DISPLAY w-9"},
        {nullptr, nullptr, nullptr, "offscreen",
         "no display: DISPLAY and WAYLAND_DISPLAY are unset, and no SDL_VIDEODRIVER is given"},
        // A driver that shows a window, or an unseen one asked for by name, is taken.
        {":0", nullptr, nullptr, "x11", ""},
        {nullptr, "wayland-0", nullptr, "wayland", ""},
        {nullptr, nullptr, nullptr, "KMSDRM", ""},
        {":987", nullptr, "offscreen", "offscreen", ""},
        {":987", nullptr, "dummy", "dummy", ""},
        {":987", nullptr, nullptr, nullptr, ""},  // SDL has not started
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " / " + (c.wayland ? c.wayland : "(unset)") +
                     " / " + (c.driver ? c.driver : "(unset)") + " / " + (c.chosen ? c.chosen : "(none)"));
        EXPECT_EQ(rt::sdl::whyUnseen(c.display, c.wayland, c.driver, c.chosen), c.why);
    }
}

}  // namespace
