// Masks made after start-up, on first use or by the background thread, against masks made
// while loading: the same bits, the same sizes, and the same message for a damaged file.
#include <gtest/gtest.h>

#include <map>

#include "runtime/sdl/sprite_loader.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using rt::sdl::Masks;
using sdl_test::errorOf;
using sdl_test::svg;
using sdl_test::TempDir;

// Where two masks first differ, or "" when they are the same.
std::string difference(const rt::Mask& a, const rt::Mask& b) {
    if (a.kind != b.kind) return "kind";
    if (a.width != b.width || a.height != b.height) return "size";
    if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) return "bounding box";
    if (a.bits.size() != b.bits.size()) return "bit count";
    for (std::size_t i = 0; i < a.bits.size(); ++i)
        if (a.bits[i] != b.bits[i]) return "bit " + std::to_string(i);
    return "";
}

TEST(MasksMadeLater, AreTheSameBitForBitAsMasksMadeWhileLoading) {
    const rt::SpriteSet now = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR);
    rt::SpriteSet later = rt::sdl::loadSprites(ZEPPIK_ASSETS_DIR, Masks::Later);
    ASSERT_EQ(later.all().size(), now.all().size());
    for (std::size_t i = 0; i < now.all().size(); ++i) {
        const rt::Sprite &l = *later.all()[i], &n = *now.all()[i];
        SCOPED_TRACE(n.name);
        EXPECT_EQ(l.name, n.name);  // the manifests' order
        EXPECT_EQ(l.file, n.file);
        EXPECT_EQ(l.frames, n.frames);
        EXPECT_EQ(l.width, n.width);  // from the root element, before any mask is made
        EXPECT_EQ(l.height, n.height);
        EXPECT_EQ(l.originX, n.originX);
        EXPECT_EQ(l.originY, n.originY);
    }
    // The last three of each kind in manifest order, asked for before any background work:
    // the asker makes them.
    std::map<rt::MaskKind, int> asked;
    const std::vector<const rt::Sprite*> all = later.all();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const rt::Mask& made = now.get((*it)->name).mask();
        if (asked[made.kind]++ >= 3) continue;
        EXPECT_EQ(difference((*it)->mask(), made), "") << (*it)->name;
    }
    for (rt::MaskKind kind : {rt::MaskKind::Precise, rt::MaskKind::Rectangle, rt::MaskKind::Ellipse})
        EXPECT_GE(asked[kind], 3) << int(kind);

    // The rest from the thread, which goes in manifest order: the one asked for here is among
    // the last, so the thread is unlikely to have reached it.
    rt::sdl::makeMasksInBackground(later);
    const rt::Sprite& late = *all[all.size() - 4];
    EXPECT_EQ(difference(late.mask(), now.get(late.name).mask()), "") << late.name;
    later.finishMaskWork();
    EXPECT_EQ(errorOf([&] { later.checkMaskWork(); }), "");
    for (const rt::Sprite* s : all) EXPECT_EQ(difference(s->mask(), now.get(s->name).mask()), "") << s->name;
}

// What loading with the masks made at once says of a file, the masks made later say too: the
// background thread for checkMaskWork, and the sprite's mask to whoever asks for it.
TEST(MasksMadeLater, ADamagedSpriteIsFoundWithTheMessageLoadingGives) {
    const std::string dot = svg(20, 20, R"(<circle cx="10" cy="10" r="6" fill="#fff"/>)");
    const struct {
        const char* what;
        std::string svg;
        const char* mask;
    } cases[] = {
        {"cut short", dot.substr(0, dot.size() - 8), "precise"},
        {"nothing drawn", svg(20, 20, ""), "ellipse"},
        {"nothing half opaque", svg(20, 20, R"(<rect width="20" height="20" fill="#fff" fill-opacity="0.3"/>)"),
         "precise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("sprites/a.svg", dot);
        dir.write("sprites/b.svg", c.svg);
        dir.write("sprites/manifest.txt", std::string("spr_A a.svg 1 center precise\nspr_B b.svg 1 center ") +
                                              c.mask + "\nspr_C a.svg 1 center rectangle\n");
        const std::string told = errorOf([&] { rt::sdl::loadSprites(dir.path()); });
        ASSERT_NE(told.find(dir.at("sprites/b.svg") + " (spr_B)"), std::string::npos) << told;

        rt::SpriteSet later = rt::sdl::loadSprites(dir.path(), Masks::Later);
        rt::sdl::makeMasksInBackground(later);
        later.finishMaskWork();
        EXPECT_EQ(errorOf([&] { later.checkMaskWork(); }), told);
        EXPECT_EQ(errorOf([&] { later.get("spr_B").mask(); }), told);
        EXPECT_EQ(errorOf([&] { later.get("spr_C").mask(); }), "");  // the others are still made
        EXPECT_TRUE(later.get("spr_C").mask().contains(10, 10));
    }
}

// The size is read ahead from the root's tag; should that reading ever be misled (here by an
// old root in a comment), the thread finds the sprite drawn at another size and stops there.
TEST(MasksMadeLater, ASizeReadAheadWronglyIsAFault) {
    TempDir dir;
    dir.write("sprites/a.svg", "<!-- was <svg width=\"12px\" height=\"12px\"> -->\n" +
                                   svg(20, 20, R"(<rect width="20" height="20" fill="#fff"/>)"));
    dir.write("sprites/manifest.txt", "spr_A a.svg 1 center rectangle\n");
    EXPECT_EQ(rt::sdl::loadSprites(dir.path()).get("spr_A").width, 20);
    rt::SpriteSet later = rt::sdl::loadSprites(dir.path(), Masks::Later);
    EXPECT_EQ(later.get("spr_A").width, 12);
    rt::sdl::makeMasksInBackground(later);
    later.finishMaskWork();
    EXPECT_EQ(errorOf([&] { later.checkMaskWork(); }),
              "SVG " + dir.at("sprites/a.svg") + " (spr_A) is drawn 20x20 px a frame, not the 12x12 its root element gives");
}

}  // namespace
