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

}  // namespace
