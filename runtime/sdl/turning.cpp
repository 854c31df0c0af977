#include "runtime/sdl/turning.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt::sdl {

Turning turning(const SDL_Rect& at, double angle, SDL_FPoint centre) {
    const double rad = angle * (M_PI / 180.0);
    const double s = std::sin(rad), c = std::cos(rad);
    const int w = at.w, h = at.h;
    // The centres of the corner pixels about the turning centre, turned, bound the turned image.
    const double xs[4] = {0.5 - centre.x, w - 0.5 - centre.x, 0.5 - centre.x, w - 0.5 - centre.x};
    const double ys[4] = {0.5 - centre.y, 0.5 - centre.y, h - 0.5 - centre.y, h - 0.5 - centre.y};
    double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
    for (int k = 0; k < 4; ++k) {
        const double x = xs[k] * c - ys[k] * s, y = xs[k] * s + ys[k] * c;
        minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    Turning t;
    t.bounds.x = int(std::floor(minx + centre.x));
    t.bounds.y = int(std::floor(miny + centre.y));
    t.bounds.w = int(std::ceil(maxx + centre.x)) - t.bounds.x;
    t.bounds.h = int(std::ceil(maxy + centre.y)) - t.bounds.y;
    t.isin = int(-s * 65536.0);
    t.icos = int(c * 65536.0);
    t.cx = int(centre.x * 65536.0);
    t.cy = int(centre.y * 65536.0);
    t.centre = centre;
    t.place = {at.x + t.bounds.x, at.y + t.bounds.y, t.bounds.w, t.bounds.h};  // its frame on the drawn one
    return t;
}

void turnPart(const SDL_Surface& source, const Turning& t, const SDL_Rect& part, Uint8* out, int outPitch) {
    const int sw = source.w, sh = source.h, pitch = source.pitch;
    const auto* pixels = static_cast<const Uint8*>(source.pixels);
    constexpr int kHalf = 1 << 15;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const double srcX = t.bounds.x + 0 + 0.5 - t.centre.x;
        const double srcY = t.bounds.y + y + 0.5 - t.centre.y;
        int sdx = int(((double(t.icos) * srcX - double(t.isin) * srcY) + t.cx) - kHalf);
        int sdy = int(((double(t.isin) * srcX + double(t.icos) * srcY) + t.cy) - kHalf);
        // Whole steps along the row are added one by one: the same sums wherever the part starts.
        sdx += t.icos * part.x;
        sdy += t.isin * part.x;
        Uint8* o = out + std::size_t(y - part.y) * std::size_t(outPitch);
        for (int x = 0; x < part.w; ++x, o += 4, sdx += t.icos, sdy += t.isin) {
            const int dx = sdx >> 16, dy = sdy >> 16;
            if (dx < 0 || dy < 0 || dx >= sw - 1 || dy >= sh - 1) {
                std::memset(o, 0, 4);
                continue;
            }
            const Uint8* p00 = pixels + std::size_t(dy) * std::size_t(pitch) + std::size_t(dx) * 4;
            const Uint8* p10 = p00 + pitch;
            const int ex = sdx & 0xffff, ey = sdy & 0xffff;
            for (int k = 0; k < 4; ++k) {
                const int t1 = ((((p00[4 + k] - p00[k]) * ex) >> 16) + p00[k]) & 0xff;
                const int t2 = ((((p10[4 + k] - p10[k]) * ex) >> 16) + p10[k]) & 0xff;
                o[k] = Uint8((((t2 - t1) * ey) >> 16) + t1);
            }
        }
    }
}

}  // namespace rt::sdl
