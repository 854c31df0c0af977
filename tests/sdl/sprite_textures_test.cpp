// A sprite's texture is never asked of the rasteriser larger than it can make, however large
// the window: past kMaxTextureSide it is made at the largest scale that fits.
#include "runtime/sdl/sprite_textures.h"

#include <gtest/gtest.h>

#include "runtime/sdl/sprite_loader.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

TEST(SpriteTextures, AStripStopsAtTheLongestSideTheRasteriserIsAskedFor) {
    sdl_test::TempDir dir;
    // The longest sprite there may be, as a strip of two frames.
    dir.write("sprites/long.svg", sdl_test::svg(rt::sdl::kMaxSpriteSide, 2, R"(<rect width="4096" height="2"/>)"));
    dir.write("sprites/manifest.txt", "spr_Long long.svg 2 0,0 rectangle\n");
    const rt::SpriteSet sprites = rt::sdl::loadSprites(dir.path());
    const rt::Sprite& s = sprites.get("spr_Long");
    rt::sdl::SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    rt::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));  // it has no limit of its own
    ASSERT_TRUE(renderer) << SDL_GetError();
    rt::sdl::SpriteTextures textures(renderer.get(), sprites);
    const struct {
        double view, drawn;
        int stripWidth, frameHeight;  // of the texture made
    } cases[] = {
        {1, 1, 4096, 2},
        {1, 3, 16384, 8},   // the highest level: 4 times, just fits
        {2, 1, 8192, 4},
        {2, 3, 16384, 16},  // 32768 wide would be asked for
        {8, 3, 16384, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " x " + std::to_string(c.drawn));
        textures.setScale(c.view);
        const rt::sdl::SpriteTextures::Texture t = textures.get(s, c.drawn, c.drawn);
        ASSERT_TRUE(t.texture);
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.stripWidth);
        EXPECT_EQ(t.frameW * 2, c.stripWidth);
        EXPECT_EQ(h, c.frameHeight);
    }
}

}  // namespace
