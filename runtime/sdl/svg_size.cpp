#include "runtime/sdl/svg_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rt::sdl {

std::size_t attributeAt(std::string_view tag, std::string_view name, std::size_t& length) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name has to follow a space, newline or tab, so the "width" in "stroke-width" is
        // passed over and the search goes on one character further.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        std::size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (!wordStart || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        const std::size_t open = tag.find_first_of("\"'", eq);
        if (open == std::string_view::npos) return std::string_view::npos;
        const std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::string_view::npos;
        // In `<svg width="64"` the quotes stand at 11 and 14, so the length is 2 and 12 is
        // returned. `length` is written only on success.
        length = close - open - 1;
        return open + 1;
    }
    return std::string_view::npos;
}

std::pair<std::size_t, std::size_t> rootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = start == std::string_view::npos ? start : svg.find('>', start);
    if (end == std::string_view::npos) return {std::string_view::npos, std::string_view::npos};
    return {start, end};
}

namespace {
// "64" or "64px": a whole number of pixels, at least 1.
std::optional<int> wholePixels(std::string_view value) {
    if (value.ends_with("px")) value.remove_suffix(2);
    int n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error != std::errc() || end != value.data() + value.size() || n < 1) return std::nullopt;
    return n;
}

// A number as the rasteriser reads one, at the start of `text`, which moves past it.
std::optional<double> number(std::string_view& text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || !std::isfinite(n)) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return n;
}

// A width or height of the root element in px (96 an inch); 0 for one relative to what the
// root does not know (%, em, ex), which the rasteriser reads as 0 too; nothing for one that it
// might read otherwise.
std::optional<double> pixels(std::string_view value) {
    const std::optional<double> n = number(value);
    if (!n) return std::nullopt;
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"", 1}, {"px", 1}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"pt", 96 / 72.0}, {"pc", 16},
        {"%", 0}, {"em", 0}, {"ex", 0},
    };
    for (const auto& [unit, px] : kUnits)
        if (value == unit) return *n * px;
    return std::nullopt;
}

// The width and height of the viewBox ("MIN-X MIN-Y WIDTH HEIGHT", apart by spaces or commas).
std::optional<std::pair<double, double>> viewBoxSize(std::string_view tag) {
    std::size_t length = 0;
    const std::size_t at = attributeAt(tag, "viewBox", length);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = tag.substr(at, length);
    double v[4];
    for (double& x : v) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
        const std::optional<double> n = number(rest);
        if (!n) return std::nullopt;
        x = *n;
    }
    return std::pair{v[2], v[3]};
}
}  // namespace

std::optional<std::pair<double, double>> svgDeclaredSize(std::string_view svg) {
    const auto [start, end] = rootTag(svg);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(start, end - start);
    const std::optional<std::pair<double, double>> box = viewBoxSize(tag);
    double side[2] = {0, 0};
    const std::string_view names[] = {"width", "height"};
    for (int i = 0; i < 2; ++i) {
        std::size_t length = 0;
        if (const std::size_t at = attributeAt(tag, names[i], length); at != std::string_view::npos) {
            const std::optional<double> px = pixels(tag.substr(at, length));
            if (!px) return std::nullopt;
            side[i] = *px;
        }
        // Left at 0, a side is the viewBox's; without one, the rasteriser sizes the picture by
        // what it draws, which only drawing it tells.
        if (side[i] == 0 && !box) return std::nullopt;
        if (side[i] == 0) side[i] = i == 0 ? box->first : box->second;
    }
    return std::pair{side[0], side[1]};
}

std::optional<std::pair<int, int>> svgOwnSize(std::string_view svg) {
    const auto [start, end] = rootTag(svg);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(start, end - start);
    std::size_t wl = 0, hl = 0;
    const std::size_t w = attributeAt(tag, "width", wl), h = attributeAt(tag, "height", hl);
    if (w == std::string_view::npos || h == std::string_view::npos) return std::nullopt;
    const auto width = wholePixels(tag.substr(w, wl)), height = wholePixels(tag.substr(h, hl));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

}  // namespace rt::sdl
