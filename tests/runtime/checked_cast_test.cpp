// Asking for an instance as a class it is not is a clear failure, never a cast gone wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/game.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/probe.h"

using namespace testing_support;

namespace {

struct OtherKind : rt::Instance {
    OtherKind() : rt::Instance(rt::kindNamed("obj_CheckedOther")) {}
};

struct Member : zeppik::GameObject {
    Member() : zeppik::GameObject(rt::kindNamed("obj_CheckedMember")) {}
};

TEST(CheckedCasts, TheFirstInstanceAsAWrongClassFailsNamingItsKind) {
    TestWorld t;
    t.make("obj_CheckedProbe");
    rt::World& w = *t.world;
    const rt::KindId probe = rt::kindNamed("obj_CheckedProbe");
    EXPECT_NE(w.first<Probe>(probe), nullptr);
    EXPECT_NE(w.first<rt::Instance>(probe), nullptr);
    EXPECT_THROW(w.first<OtherKind>(probe), std::logic_error);
    const std::string why = sdl_test::errorOf([&] { w.first<OtherKind>(probe); });
    EXPECT_NE(why.find("obj_CheckedProbe"), std::string::npos) << why;
    EXPECT_EQ(w.first<OtherKind>(rt::kindNamed("obj_CheckedNone")), nullptr);  // none: no cast at all
}

TEST(CheckedCasts, AGameObjectOutsideTheGamesWorldFailsNamingItsKind) {
    TestWorld t;  // a bare world: no game owns it
    Member& m = t.world->create<Member>(0, 0);
    EXPECT_THROW(m.game(), std::logic_error);
    const std::string why = sdl_test::errorOf([&] { m.game(); });
    EXPECT_NE(why.find("obj_CheckedMember"), std::string::npos) << why;
}

}  // namespace
