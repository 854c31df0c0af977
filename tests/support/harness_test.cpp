// The harness's lookups: one that must find an object fails the test naming the kind,
// one that may find none says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/match.h"

using namespace testing_support;
using zeppik::Side;

namespace {
std::string failure(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const Missing& e) {
        return e.what();
    }
    return "found";
}
}  // namespace

TEST(Harness, AMissingObjectFailsNamingItsKindAndTheOptionalLookupsReportNone) {
    GameHarness h;
    h.skipSplash();  // the title screen, with no battle
    EXPECT_EQ(failure([&] { h.first("obj_Timer"); }), "no obj_Timer in the world");
    EXPECT_EQ(failure([&] { h.first<zeppik::Ship>("obj_Tri2"); }), "no obj_Tri2 in the world");
    EXPECT_EQ(failure([&] { ship(h, Side::Cir, 4); }), "no obj_Cir4 in the world");
    EXPECT_EQ(failure([&] { h.first("obj_TitleScreen"); }), "found");
    EXPECT_EQ(h.find("obj_Timer"), nullptr);
    EXPECT_FALSE(h.exists("obj_Timer"));
    EXPECT_EQ(findShip(h, Side::Cir, 4), nullptr);
    EXPECT_TRUE(h.exists("obj_TitleScreen"));
    EXPECT_EQ(h.find("obj_TitleScreen"), h.first("obj_TitleScreen"));
}
