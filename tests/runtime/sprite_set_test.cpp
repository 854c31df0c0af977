/*
 * Covers two things: the order in which a SpriteSet lists its sprites, also after one is replaced
 * by name, and masks that are made on demand. A LazyMask runs its function when the mask is first
 * needed and keeps the result, or the fault, for later calls.
 */
#include "runtime/sprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/probe.h"

namespace {

using testing_support::boxSprite;

std::vector<std::string> names(const rt::SpriteSet& set) {
    std::vector<std::string> out;
    for (const rt::Sprite* s : set.all()) out.push_back(s->name);
    return out;
}

TEST(SpriteSet, ListsSpritesInTheOrderTheyCameAndAReplacementInItsPlace) {
    rt::SpriteSet set;
    for (const char* name : {"spr_Logo", "fx_Disc", "spr_Zeppik", "bg_Space"}) set.add(boxSprite(name, 4, 4));
    EXPECT_EQ(names(set), (std::vector<std::string>{"spr_Logo", "fx_Disc", "spr_Zeppik", "bg_Space"}));
    const rt::Sprite& wide = set.add(boxSprite("fx_Disc", 9, 4));
    EXPECT_EQ(names(set), (std::vector<std::string>{"spr_Logo", "fx_Disc", "spr_Zeppik", "bg_Space"}));
    EXPECT_EQ(set.all()[1], &wide);
    EXPECT_EQ(set.get("fx_Disc").width, 9);
}

TEST(SpriteSet, AMaskMadeLaterIsMadeOnFirstUseAndItsFaultIsThrown) {
    rt::Sprite s = boxSprite("spr_A", 4, 4);
    int made = 0;
    s.setMask(std::make_shared<rt::LazyMask>([&] {
        ++made;
        // A 6 by 2 ellipse differs from the sprite's own 4 by 4 box, so the checks below can tell
        // which mask they got.
        return boxSprite("spr_B", 6, 2, rt::MaskKind::Ellipse).mask();
    }));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(s.mask().kind, rt::MaskKind::Ellipse);
    EXPECT_EQ(s.mask().right, 6);
    EXPECT_EQ(s.laterMask()->settle(), "");
    // Two reads and a settle came before this, and the function still ran once.
    EXPECT_EQ(made, 1);

    s.setMask(std::make_shared<rt::LazyMask>([]() -> rt::Mask { throw std::runtime_error("SVG a.svg (spr_A) is damaged"); }));
    // Here settle hands the fault back as text, while mask below throws it.
    EXPECT_EQ(s.laterMask()->settle(), "SVG a.svg (spr_A) is damaged");
    try {
        s.mask();
        ADD_FAILURE() << "no fault thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SVG a.svg (spr_A) is damaged");
    }
    s.setMask(boxSprite("spr_C", 3, 5).mask());  // a mask made now replaces the one to come
    EXPECT_EQ(s.mask().bottom, 5);
    EXPECT_EQ(s.laterMask(), nullptr);
}

}  // namespace
