/*
 * Finds an SVG's own size by searching its characters, without an XML parser. svgOwnSize cuts out
 * the root tag with rootTag, looks up both attributes in it with attributeAt and turns each value
 * into an int; a failure at any step gives nullopt. The offsets attributeAt returns count from the
 * start of the tag, not of the document.
 */
#include "runtime/sdl/svg_size.h"

#include <charconv>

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
    // The number must fill the whole value: "64.5" stops at the dot and "100%" at the percent
    // sign. Zero, negatives and numbers too large for an int are turned away too.
    if (error != std::errc() || end != value.data() + value.size() || n < 1) return std::nullopt;
    return n;
}
}  // namespace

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
