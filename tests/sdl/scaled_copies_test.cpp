/*
 * Tests the store of ready-stretched texture copies by driving it as a game loop would: find asks
 * for a copy while a frame is drawn, and nextFrame ends that frame. A copy is handed out once the
 * same request comes in two frames running, and it goes after a frame that did not ask for it.
 * Source texture, source rectangle, size and the turned flag together tell one request from
 * another. The tests cover when copies appear and go, the pixel budget, and what the copies look
 * like when read back from a software renderer's image.
 */
#include "runtime/sdl/scaled_copies.h"

#include <gtest/gtest.h>

namespace {

using rt::sdl::ScaledCopies;

// A software renderer over a small image and a 10x10 texture of four coloured quarters.
class ScaledCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        image_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
        renderer_.reset(SDL_CreateSoftwareRenderer(image_.get()));
        rt::sdl::SurfacePtr quarters(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ABGR8888));
        const SDL_Rect topLeft{0, 0, 5, 5}, bottomRight{5, 5, 5, 5};
        // The whole surface is filled blue first, so the top right and bottom left stay blue once
        // the red and green fills go over their own quarters. Green is half transparent, so a copy
        // made with blending would come out a different green.
        SDL_FillRect(quarters.get(), nullptr, SDL_MapRGBA(quarters->format, 0, 0, 255, 255));
        SDL_FillRect(quarters.get(), &topLeft, SDL_MapRGBA(quarters->format, 255, 0, 0, 255));
        SDL_FillRect(quarters.get(), &bottomRight, SDL_MapRGBA(quarters->format, 0, 255, 0, 128));
        texture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), quarters.get()));
        other_.reset(SDL_CreateTextureFromSurface(renderer_.get(), quarters.get()));
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }
    SDL_Texture* texture() { return texture_.get(); }

    // The colour of a pixel of a texture, drawn unblended at its own size onto the image.
    SDL_Color pixelOf(SDL_Texture* t, int x, int y) {
        SDL_Renderer* r = renderer_.get();
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        const SDL_Rect whole{0, 0, w, h};
        SDL_RenderCopy(r, t, nullptr, &whole);
        // SDL may hold draw calls back in a batch; without the flush the pixels read below could
        // be from before the copy was drawn.
        SDL_RenderFlush(r);
        Uint8 red, green, blue;
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row to
        // the next.
        const Uint32 v = static_cast<const Uint32*>(image_->pixels)[y * (image_->pitch / 4) + x];
        SDL_GetRGB(v, image_->format, &red, &green, &blue);
        return {red, green, blue, 255};
    }

    // Members are destroyed in reverse order: textures go before the renderer that made them, and
    // the renderer before the image it draws on.
    rt::sdl::SurfacePtr image_;
    rt::sdl::RendererPtr renderer_;
    rt::sdl::TexturePtr texture_, other_;
    const SDL_Rect whole_{0, 0, 10, 10};
};

TEST_F(ScaledCopiesTest, MadeInTheSecondFrameRunningAtOneSize) {
    ScaledCopies copies(renderer_.get());
    EXPECT_EQ(copies.find(texture(), whole_, 30, 20, false), nullptr);
    EXPECT_EQ(copies.find(texture(), whole_, 30, 20, false), nullptr) << "a second draw in the same frame";
    copies.nextFrame();
    rt::sdl::ScaledCopy* copy = copies.find(texture(), whole_, 30, 20, false);
    ASSERT_NE(copy, nullptr);
    copies.nextFrame();
    EXPECT_EQ(copies.find(texture(), whole_, 30, 20, false), copy) << "kept while drawn";
    EXPECT_EQ(copies.copies(), 1u);
}

TEST_F(ScaledCopiesTest, NoneForWhatChangesSizeEveryFrame) {
    ScaledCopies copies(renderer_.get());
    for (int size = 11; size < 40; ++size) {
        EXPECT_EQ(copies.find(texture(), whole_, size, size, true), nullptr) << size;
        copies.nextFrame();
    }
    EXPECT_EQ(copies.copies(), 0u);
}

TEST_F(ScaledCopiesTest, DroppedAfterAFrameWithoutIt) {
    ScaledCopies copies(renderer_.get());
    copies.find(texture(), whole_, 30, 20, false);
    copies.nextFrame();
    ASSERT_NE(copies.find(texture(), whole_, 30, 20, false), nullptr);
    copies.nextFrame();  // the frame that drew it ends; the next one does not draw it
    EXPECT_EQ(copies.copies(), 1u);
    copies.nextFrame();
    EXPECT_EQ(copies.copies(), 0u);
    EXPECT_EQ(copies.find(texture(), whole_, 30, 20, false), nullptr) << "asked for anew";
}

TEST_F(ScaledCopiesTest, DroppedWithTheirTextureOnly) {
    ScaledCopies copies(renderer_.get());
    for (int f = 0; f < 2; ++f) {
        copies.find(texture(), whole_, 30, 20, false);
        copies.find(texture(), whole_, 30, 20, true);
        copies.find(other_.get(), whole_, 30, 20, false);
        copies.nextFrame();
    }
    // Two copies of texture(), plain and turned, and one of other_.
    ASSERT_EQ(copies.copies(), 3u);
    copies.drop(texture());
    EXPECT_EQ(copies.copies(), 1u);
    EXPECT_NE(copies.find(other_.get(), whole_, 30, 20, false), nullptr);
}

TEST_F(ScaledCopiesTest, NoneBeyondThePixelBudget) {
    // A budget of 700 pixels. In the second frame 600 are taken, 110 more would make 710 and is
    // refused, and 100 more makes exactly 700, which is allowed. A refused request does not stop a
    // later, smaller one.
    ScaledCopies copies(renderer_.get(), 30 * 20 + 10 * 10);
    for (int f = 0; f < 2; ++f) {
        copies.find(texture(), whole_, 30, 20, false);  // 600 pixels
        copies.find(texture(), whole_, 10, 11, false);  // 110: one too many
        copies.find(texture(), whole_, 10, 10, true);   // 100: fits
        copies.nextFrame();
    }
    EXPECT_EQ(copies.copies(), 2u);
}

// Stretched unblended, in the texture's own format for a plain copy and in ARGB8888 for one
// to be turned, at the size asked for.
TEST_F(ScaledCopiesTest, CopiesAreTheSourceStretched) {
    ScaledCopies copies(renderer_.get());
    const SDL_Rect quarter{5, 0, 5, 5};  // the blue top right
    Uint32 own = 0;
    SDL_QueryTexture(texture(), &own, nullptr, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_ADD);  // left as it was found
    struct Case {
        SDL_Rect src;
        int w, h;
        bool turned;
        Uint32 format;
        SDL_Color topLeft, bottomRight;
    };
    const Case cases[] = {
        {whole_, 40, 20, false, own, {255, 0, 0, 255}, {0, 255, 0, 255}},
        {whole_, 20, 40, true, SDL_PIXELFORMAT_ARGB8888, {255, 0, 0, 255}, {0, 255, 0, 255}},
        {quarter, 30, 30, false, own, {0, 0, 255, 255}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        copies.find(texture(), c.src, c.w, c.h, c.turned);
        copies.nextFrame();
        rt::sdl::ScaledCopy* found = copies.find(texture(), c.src, c.w, c.h, c.turned);
        ASSERT_NE(found, nullptr);
        SDL_Texture* copy = found->texture.get();
        Uint32 format = 0;
        int w = 0, h = 0;
        SDL_QueryTexture(copy, &format, nullptr, &w, &h);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // One pixel in from the corners, clear of the blur linear scaling makes where quarters
        // meet. For the blue quarter at 30x30, pixel 1 has its centre at 1.5 / 6 = 0.25 of a
        // source pixel, so red from the neighbouring quarter would show here if the scaling read
        // beyond the source rectangle.
        const SDL_Color tl = pixelOf(copy, 1, 1), br = pixelOf(copy, c.w - 2, c.h - 2);
        EXPECT_EQ(tl.r, c.topLeft.r);
        EXPECT_EQ(tl.b, c.topLeft.b);
        EXPECT_EQ(br.g, c.bottomRight.g);
        EXPECT_EQ(br.b, c.bottomRight.b);
    }
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(texture(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
}

}  // namespace
