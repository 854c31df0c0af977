#include "runtime/sdl/turning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

namespace {

// The source as the turning reads it: the four pixels about a 16.16 sample point, where all four lie
// inside it; the renderer leaves a pixel clear otherwise.
struct Source {
    const Uint8* pixels;
    int w, h, pitch;
    const Uint8* at(int sdx, int sdy) const {
        const int dx = sdx >> 16, dy = sdy >> 16;
        if (dx < 0 || dy < 0 || dx >= w - 1 || dy >= h - 1) return nullptr;
        return pixels + std::size_t(dy) * std::size_t(pitch) + std::size_t(dx) * 4;
    }
};

// The sample point of a row's first pixel of the part. The renderer works out each row's start
// in floating point and adds the whole steps along the row one by one, so a part starting
// further along adds as many.
void rowStart(const Turning& t, int y, int partX, int& sdx, int& sdy) {
    constexpr int kHalf = 1 << 15;
    const double srcX = t.bounds.x + 0 + 0.5 - t.centre.x;
    const double srcY = t.bounds.y + y + 0.5 - t.centre.y;
    sdx = int(((double(t.icos) * srcX - double(t.isin) * srcY) + t.cx) - kHalf) + t.icos * partX;
    sdy = int(((double(t.isin) * srcX + double(t.icos) * srcY) + t.cy) - kHalf) + t.isin * partX;
}

// One turned pixel: the four source pixels about the sample, weighed byte by byte along the row
// (ex) and then down (ey), in 16.16 fixed point with the renderer's own roundings.
void blendOne(const Uint8* p00, int pitch, int ex, int ey, Uint8* o) {
    const Uint8* p10 = p00 + pitch;
    for (int k = 0; k < 4; ++k) {
        const int t1 = ((((p00[4 + k] - p00[k]) * ex) >> 16) + p00[k]) & 0xff;
        const int t2 = ((((p10[4 + k] - p10[k]) * ex) >> 16) + p10[k]) & 0xff;
        o[k] = Uint8((((t2 - t1) * ey) >> 16) + t1);
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define ZEPPIK_TURNING_LANES 1

// from + (to - from) * by / 65536, rounded down, kept to a byte: for four bytes, or eight.
__attribute__((target("sse4.1"))) inline __m128i weigh(__m128i from, __m128i to, __m128i by) {
    return _mm_and_si128(_mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(to, from), by), 16), from),
                         _mm_set1_epi32(0xff));
}
__attribute__((target("avx2"))) inline __m256i weigh(__m256i from, __m256i to, __m256i by) {
    return _mm256_and_si256(
        _mm256_add_epi32(_mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(to, from), by), 16), from),
        _mm256_set1_epi32(0xff));
}

// The same sums for the four bytes at once.
__attribute__((target("sse4.1"))) void blendFour(const Uint8* p00, int pitch, int ex, int ey, Uint8* o) {
    std::uint64_t top, bottom;
    std::memcpy(&top, p00, 8);
    std::memcpy(&bottom, p00 + pitch, 8);
    const __m128i t = _mm_cvtsi64_si128(std::int64_t(top)), b = _mm_cvtsi64_si128(std::int64_t(bottom));
    const __m128i c00 = _mm_cvtepu8_epi32(t), c01 = _mm_cvtepu8_epi32(_mm_srli_si128(t, 4));
    const __m128i c10 = _mm_cvtepu8_epi32(b), c11 = _mm_cvtepu8_epi32(_mm_srli_si128(b, 4));
    const __m128i vex = _mm_set1_epi32(ex), vey = _mm_set1_epi32(ey);
    const __m128i t1 = weigh(c00, c01, vex), t2 = weigh(c10, c11, vex), r = weigh(t1, t2, vey);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(r, r), _mm_setzero_si128()));
    std::memcpy(o, &packed, 4);
}

// The same sums for two pixels at once, one in each half.
__attribute__((target("avx2"))) void blendTwo(const Uint8* a00, const Uint8* b00, int pitch, int exA, int eyA, int exB,
                                              int eyB, Uint8* o) {
    std::uint64_t ta, tb, ba, bb;
    std::memcpy(&ta, a00, 8);
    std::memcpy(&tb, b00, 8);
    std::memcpy(&ba, a00 + pitch, 8);
    std::memcpy(&bb, b00 + pitch, 8);
    // [c00 of a, c00 of b, c01 of a, c01 of b], four bytes each; the same for the row below.
    const __m128i order = _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
    const __m128i top = _mm_shuffle_epi8(_mm_set_epi64x(std::int64_t(tb), std::int64_t(ta)), order);
    const __m128i bottom = _mm_shuffle_epi8(_mm_set_epi64x(std::int64_t(bb), std::int64_t(ba)), order);
    const __m256i c00 = _mm256_cvtepu8_epi32(top), c01 = _mm256_cvtepu8_epi32(_mm_srli_si128(top, 8));
    const __m256i c10 = _mm256_cvtepu8_epi32(bottom), c11 = _mm256_cvtepu8_epi32(_mm_srli_si128(bottom, 8));
    const __m256i vex = _mm256_setr_epi32(exA, exA, exA, exA, exB, exB, exB, exB);
    const __m256i vey = _mm256_setr_epi32(eyA, eyA, eyA, eyA, eyB, eyB, eyB, eyB);
    const __m256i t1 = weigh(c00, c01, vex), t2 = weigh(c10, c11, vex), r = weigh(t1, t2, vey);
    const __m256i packed = _mm256_packus_epi16(_mm256_packus_epi32(r, r), r);  // each half: its pixel's bytes first
    const int pa = _mm256_cvtsi256_si32(packed), pb = _mm_cvtsi128_si32(_mm256_extracti128_si256(packed, 1));
    std::memcpy(o, &pa, 4);
    std::memcpy(o + 4, &pb, 4);
}
#endif

template <void (*Blend)(const Uint8*, int, int, int, Uint8*)>
void onePixel(const Source& s, int sdx, int sdy, Uint8* o) {
    if (const Uint8* p = s.at(sdx, sdy)) Blend(p, s.pitch, sdx & 0xffff, sdy & 0xffff, o);
    else std::memset(o, 0, 4);
}

template <void (*Blend)(const Uint8*, int, int, int, Uint8*)>
#ifdef ZEPPIK_TURNING_LANES
__attribute__((target("sse4.1")))
#endif
void turnRows(const Source& s, const Turning& t, const SDL_Rect& part, Uint8* out, int outPitch) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        int sdx, sdy;
        rowStart(t, y, part.x, sdx, sdy);
        Uint8* o = out + std::size_t(y - part.y) * std::size_t(outPitch);
        for (int x = 0; x < part.w; ++x, o += 4, sdx += t.icos, sdy += t.isin) onePixel<Blend>(s, sdx, sdy, o);
    }
}

#ifdef ZEPPIK_TURNING_LANES
// As turnRows, two pixels at a time where both fall inside the source.
__attribute__((target("avx2"))) void turnRowsInPairs(const Source& s, const Turning& t, const SDL_Rect& part, Uint8* out,
                                                     int outPitch) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        int sdx, sdy;
        rowStart(t, y, part.x, sdx, sdy);
        Uint8* o = out + std::size_t(y - part.y) * std::size_t(outPitch);
        int x = 0;
        for (; x + 1 < part.w; x += 2, o += 8, sdx += 2 * t.icos, sdy += 2 * t.isin) {
            const int bdx = sdx + t.icos, bdy = sdy + t.isin;
            const Uint8 *a = s.at(sdx, sdy), *b = s.at(bdx, bdy);
            if (a && b) {
                blendTwo(a, b, s.pitch, sdx & 0xffff, sdy & 0xffff, bdx & 0xffff, bdy & 0xffff, o);
            } else {
                onePixel<blendFour>(s, sdx, sdy, o);
                onePixel<blendFour>(s, bdx, bdy, o + 4);
            }
        }
        if (x < part.w) onePixel<blendFour>(s, sdx, sdy, o);
    }
}
#endif

}  // namespace

void turnPart(const SDL_Surface& source, const Turning& t, const SDL_Rect& part, Uint8* out, int outPitch, Lanes lanes) {
    const Source s{static_cast<const Uint8*>(source.pixels), source.w, source.h, source.pitch};
#ifdef ZEPPIK_TURNING_LANES
    static const bool avx2 = __builtin_cpu_supports("avx2"), sse41 = __builtin_cpu_supports("sse4.1");
    if (lanes == Lanes::Widest && avx2) return turnRowsInPairs(s, t, part, out, outPitch);
    if (lanes != Lanes::One && sse41) return turnRows<blendFour>(s, t, part, out, outPitch);
#endif
    (void)lanes;
    turnRows<blendOne>(s, t, part, out, outPitch);
}

}  // namespace rt::sdl
