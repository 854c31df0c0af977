#pragma once
// What the real renderer shows, read back as pixels and judged as a player sees them: the
// relative luminance of sRGB colours (0.2126 R + 0.7152 G + 0.0722 B on linear values) and
// the contrast ratio between two luminances.
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/sdl/font_table.h"
#include "runtime/sdl/screenshot.h"
#include "tests/support/game_harness.h"

namespace screen_pixels {

// One 1280x720 screen with the game's sprites and fonts, shared by a file's tests.
inline rt::sdl::OffscreenRenderer& screen() {
    static rt::sdl::OffscreenRenderer s(testing_support::gameSprites(), rt::sdl::loadFontTable(ZEPPIK_ASSETS_DIR));
    return s;
}

using Image = std::vector<rt::Color>;

// The whole screen after `draw` has drawn on a black one.
template <class Draw>
Image render(Draw draw) {
    rt::sdl::OffscreenRenderer& s = screen();
    s.canvas().clear(rt::kBlack);
    draw(s.canvas());
    Image out;
    out.reserve(1280 * 720);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) out.push_back(s.pixel(x, y));
    return out;
}

inline rt::Color at(const Image& image, int x, int y) { return image[std::size_t(y) * 1280 + std::size_t(x)]; }

inline double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(rt::Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

inline double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The value below which the given share of the values lies (0.5: the median).
inline double quantile(std::vector<double> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Every instance, larger depths first and equal depths in creation order, as the world draws.
template <class Keep>
void drawWorld(rt::World& w, rt::Canvas& c, Keep keep) {
    std::vector<rt::Instance*> all = w.instances();
    std::stable_sort(all.begin(), all.end(),
                     [](const rt::Instance* a, const rt::Instance* b) { return a->depth > b->depth; });
    for (rt::Instance* i : all)
        if (keep(*i)) i->onDraw(c);
}
inline void drawWorld(rt::World& w, rt::Canvas& c) {
    drawWorld(w, c, [](const rt::Instance&) { return true; });
}

}  // namespace screen_pixels
