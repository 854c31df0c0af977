#include "runtime/sdl/turning.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/sdl/sdl_handles.h"

namespace {

using rt::sdl::SurfacePtr;
using rt::sdl::TexturePtr;

constexpr int kW = 240, kH = 160;

// A software renderer over a small image, its background a pattern a misplaced pixel shows on.
struct Target {
    SurfacePtr image{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)};
    rt::sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(image.get())};
    Target() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                static_cast<Uint32*>(image->pixels)[y * (image->pitch / 4) + x] =
                    SDL_MapRGB(image->format, Uint8(x * 3), Uint8(y * 5), Uint8((x ^ y) * 7));
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint32*>(image->pixels);
        return {p, p + kH * (image->pitch / 4)};
    }
    TexturePtr texture(const SDL_Surface& s) {
        TexturePtr t(SDL_CreateTexture(renderer.get(), s.format->format, SDL_TEXTUREACCESS_STATIC, s.w, s.h));
        SDL_UpdateTexture(t.get(), nullptr, s.pixels, s.pitch);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    }
};

SurfacePtr noise(std::mt19937& rng, int w, int h, Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 v = rng();
            // Some clear and some opaque pixels among the partly clear ones.
            const Uint8 a = (v >> 24) < 40 ? 0 : (v >> 24) > 200 ? 255 : Uint8(v >> 24);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, Uint8(v), Uint8(v >> 8), Uint8(v >> 16), a);
        }
    return s;
}

// Random images, partly clear, turned every way about random centres, faint or not, partly off
// the target: the part worked out here and blended by the renderer at its own size shows exactly
// what the renderer's own turning shows.
class Turning : public ::testing::TestWithParam<rt::sdl::Lanes> {};

TEST_P(Turning, TheShownPartIsTheRenderersOwnTurning) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    int compared = 0;
    for (int n = 0; n < 600; ++n) {
        // Now and then one far larger than the target, as the backdrop is.
        const int most = n % 10 == 0 ? 700 : 220;
        const int w = 8 + int(rng() % most), h = 8 + int(rng() % most);
        const Uint32 format = n % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
        const SurfacePtr image = noise(rng, w, h, format);
        double angle = unit(rng) * 720 - 360;
        if (n % 7 == 0) angle = (unit(rng) - 0.5) * 0.1;  // barely turned
        if (angle == std::floor(angle / 90) * 90) continue;
        const SDL_FRect dst{float(unit(rng) * (kW + 40) - 20 - w / 2.0), float(unit(rng) * (kH + 40) - 20 - h / 2.0),
                            float(w), float(h)};
        const SDL_FPoint centre{float(n % 3 ? unit(rng) * w : w / 2.0), float(n % 3 ? unit(rng) * h : h / 2.0)};
        const SDL_Rect src{0, 0, w, h};
        const Uint8 alpha = n % 4 ? 255 : Uint8(rng() % 256);

        Target theirs, ours;
        TexturePtr t = theirs.texture(*image);
        SDL_SetTextureAlphaMod(t.get(), alpha);
        SDL_RenderCopyExF(theirs.renderer.get(), t.get(), &src, &dst, angle, &centre, SDL_FLIP_NONE);

        const rt::sdl::Turning turn = rt::sdl::turning({int(dst.x), int(dst.y), w, h}, angle, centre);
        SDL_Rect shown;
        const SDL_Rect whole{0, 0, kW, kH};
        if (SDL_IntersectRect(&turn.place, &whole, &shown)) {
            const SDL_Rect part{shown.x - turn.place.x, shown.y - turn.place.y, shown.w, shown.h};
            SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, format));
            rt::sdl::turnPart(*image, turn, part, static_cast<Uint8*>(turned->pixels), turned->pitch, GetParam());
            TexturePtr p = ours.texture(*turned);
            SDL_SetTextureAlphaMod(p.get(), alpha);
            SDL_RenderCopy(ours.renderer.get(), p.get(), nullptr, &shown);
        }
        const std::vector<Uint32> a = theirs.pixels(), b = ours.pixels();
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_EQ(differ, 0u) << "case " << n << ": " << w << "x" << h << " at " << dst.x << "," << dst.y << " turned "
                              << angle << " about " << centre.x << "," << centre.y;
        ++compared;
        if (differ) break;  // one case is enough to read
    }
    EXPECT_GT(compared, 550);
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, Turning,
                         ::testing::Values(rt::sdl::Lanes::Widest, rt::sdl::Lanes::Four, rt::sdl::Lanes::One));

}  // namespace
