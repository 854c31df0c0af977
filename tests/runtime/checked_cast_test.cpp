// Asking for an instance as a class it is not is a clear failure, never a cast gone wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "base/game.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/probe.h"

using namespace testing_support;

namespace {

// Shares only the base class rt::Instance with Probe, so neither can stand in for the other.
struct OtherKind : rt::Instance {
    OtherKind() : rt::Instance(rt::kindNamed("obj_CheckedOther")) {}
};

struct Member : zeppik::GameObject {
    Member() : zeppik::GameObject(rt::kindNamed("obj_CheckedMember")) {}
};

// A kind is a run-time name and the class is a template argument, so the two can disagree. The
// instance's own class and its base are both accepted; an unrelated class throws.
TEST(CheckedCasts, TheFirstInstanceAsAWrongClassFailsNamingItsKind) {
    TestWorld t;
    t.make("obj_CheckedProbe");
    rt::World& w = *t.world;
    const rt::KindId probe = rt::kindNamed("obj_CheckedProbe");
    EXPECT_NE(w.first<Probe>(probe), nullptr);
    EXPECT_NE(w.first<rt::Instance>(probe), nullptr);
    EXPECT_THROW(w.first<OtherKind>(probe), std::logic_error);
    // Asks again to get the text, which must name the kind of the instance found.
    const std::string why = sdl_test::errorOf([&] { w.first<OtherKind>(probe); });
    EXPECT_NE(why.find("obj_CheckedProbe"), std::string::npos) << why;
    EXPECT_EQ(w.first<OtherKind>(rt::kindNamed("obj_CheckedNone")), nullptr);  // none: no cast at all
}

// A program that is not the game, owning a world of its own.
struct OtherProgram final : rt::Program {
    TestWorld t;
    // The world is a member, so it is already built when this program registers as its owner.
    OtherProgram() { t.world->setOwner(this); }
    rt::World& world() override { return *t.world; }
};

TEST(CheckedCasts, AGameObjectOutsideTheGamesWorldFailsNamingItsKind) {
    TestWorld bare;  // no program owns it
    OtherProgram other;
    // Having no owner and having an owner of the wrong type must end in the same error, so both
    // worlds go through the same checks.
    for (auto [what, world] : {std::pair{"a world no program owns", bare.world.get()},
                               std::pair{"a world another program owns", &other.world()}}) {
        SCOPED_TRACE(what);
        Member& m = world->create<Member>(0, 0);
        EXPECT_THROW(m.game(), std::logic_error);
        EXPECT_THROW(m.g(), std::logic_error);
        const std::string why = sdl_test::errorOf([&] { m.game(); });
        EXPECT_NE(why.find("obj_CheckedMember"), std::string::npos) << why;
        EXPECT_NE(why.find("not the game's"), std::string::npos) << why;
    }
}

TEST(CheckedCasts, AGameObjectInTheGamesWorldReachesTheGame) {
    rt::SpriteSet sprites;
    // The sprite set is declared first because the game keeps a pointer to it and must be
    // destroyed before it.
    zeppik::Game game(rt::Services{nullptr, nullptr, &sprites, 1});
    const Member& m = game.world().create<Member>(0, 0);
    // Comparing addresses shows that the member reaches this very game and its state, not equal
    // copies.
    EXPECT_EQ(&m.game(), &game);
    EXPECT_EQ(&m.g(), &game.state());
}

}  // namespace
