#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt::sdl {

// Where the value of the attribute `name` stands in the tag (the text from "<svg" up to its
// ">"), its length in `length`; npos when the tag has no such attribute.
std::size_t attributeAt(std::string_view tag, std::string_view name, std::size_t& length);

// The text of the SVG's root tag, from "<svg" up to its ">"; npos start when there is none.
std::pair<std::size_t, std::size_t> rootTag(std::string_view svg);

// The size in whole pixels that the root element gives ("64" or "64px" for its width and
// height), which is the size it is rasterised at on its own; nothing when it gives none, or
// gives it in other units or fractions.
std::optional<std::pair<int, int>> svgOwnSize(std::string_view svg);

// The size in px, fractions and all, that the rasteriser gives the SVG at its own size: the
// root's width and height in px or a plain number, or in in, cm, mm, pt or pc at 96 px an
// inch; a side that is missing, 0 or relative (%, em, ex) is the viewBox's. Nothing when it
// cannot be told without drawing: a side left to a viewBox there is not, or given in a way
// the rasteriser might read otherwise.
std::optional<std::pair<double, double>> svgDeclaredSize(std::string_view svg);

}  // namespace rt::sdl
