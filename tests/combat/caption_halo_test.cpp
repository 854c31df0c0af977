// Each power-up caption, as a played frame's draw record gives it: in its own colour, with a halo
// in the same draw whose colour stands at least 3:1 against the letters, so the dark ones (blue,
// purple) read over space and over the moon as well as the bright ones do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/combat/caption.h"
#include "battle/combat/powerup.h"
#include "runtime/headless/draw_recorder.h"
#include "tests/support/captions.h"
#include "tests/support/match.h"

namespace {

// WCAG: relative luminance of an sRGB colour, and the contrast ratio of two colours.
double channel(std::uint32_t c8) {
    const double c = double(c8 & 0xFF) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double relativeLuminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}
double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The one text record of a frame's draws that writes `text`; empty when there is none or more.
std::string textRecord(const std::string& draws, const std::string& text) {
    const std::string key = "\"text\":\"" + text + "\"";
    const std::size_t at = draws.find(key);
    if (at == std::string::npos || draws.find(key, at + 1) != std::string::npos) return "";
    const std::size_t from = draws.rfind("{\"op\":", at);
    const std::size_t to = draws.find(",{\"op\":", at);
    return draws.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The value written after `"key":` in a record, up to the next comma or closing brace.
std::string value(const std::string& record, const std::string& key, std::size_t from = 0) {
    const std::size_t at = record.find("\"" + key + "\":", from);
    if (at == std::string::npos) return "";
    const std::size_t begin = at + key.size() + 3;
    std::string v = record.substr(begin, record.find_first_of(",}", begin) - begin);
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

std::uint32_t hexColor(const std::string& v) {
    EXPECT_EQ(v.size(), 7u) << v;
    return v.size() == 7 && v[0] == '#' ? std::uint32_t(std::stoul(v.substr(1), nullptr, 16)) : 0;
}

TEST(CaptionHalo, TheContrastRatioIsTheStandardOne) {
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);  // the usual example just below 4.5
    EXPECT_NEAR(contrastRatio(0x0000FF, 0x000000), 2.44, 0.01);
    EXPECT_EQ(contrastRatio(0x800080, 0x800080), 1);
}

TEST(CaptionHalo, EachCaptionIsDrawnInItsColourWithAHaloStandingThreeToOneAgainstIt) {
    for (const auto& c : testing_support::kCaptionRules) {
        SCOPED_TRACE(c.text);
        testing_support::GameHarness h;
        testing_support::startBattle(h);
        zeppik::Ship& s = *testing_support::ship(h, zeppik::Side::Tri, 2);
        zeppik::PowerUp& p = h.world().create<zeppik::PowerUp>(s.x, s.y, int(c.kind));
        p.setHspeed(0);
        p.setVspeed(0);
        p.timer = 1;  // armed in its next step, and collected by the ship under it
        rt::headless::DrawRecorder draws;
        h.world().runFrame({}, &draws);
        h.world().endFrame();
        const rt::Instance* caption = h.first(zeppik::Caption::kindOf(c.kind));
        // The frame of its creation draws it where the ship took the pickup, at full opacity.
        const std::string r = textRecord(draws.json(), c.text);
        ASSERT_FALSE(r.empty()) << "no single text record of the caption in " << draws.json();
        EXPECT_EQ(value(r, "font"), "fnt_TitleScreen");
        EXPECT_EQ(std::stod(value(r, "x")), caption->x - c.offset);
        EXPECT_EQ(std::stod(value(r, "y")), caption->y);
        EXPECT_EQ(value(r, "alpha"), "1");
        EXPECT_EQ(value(r, "halign"), "left");
        const std::uint32_t letters = hexColor(value(r, "color"));
        EXPECT_EQ(letters, c.color);
        const std::size_t halo = r.find("\"outline\":");
        ASSERT_NE(halo, std::string::npos) << r;
        const double width = std::stod(value(r, "width", halo));
        EXPECT_GE(width, 1.5);  // seen round 36 px letters, yet no wider than their strokes
        EXPECT_LE(width, 3);
        const std::uint32_t haloColor = hexColor(value(r, "color", halo));
        EXPECT_GE(contrastRatio(haloColor, c.color), 3) << value(r, "color", halo);
        // Round the dark letters the halo is the lighter, so it shows over dark space.
        if (relativeLuminance(c.color) < 0.1) {
            EXPECT_GT(relativeLuminance(haloColor), relativeLuminance(c.color));
        }
    }
}

}  // namespace
