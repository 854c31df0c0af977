#pragma once
#include <string>
#include <string_view>

namespace rt::sdl {

// Checks that an SVG file is one whole XML document before it is rasterised: the
// rasteriser draws whatever it can make of a file cut short (often nothing) without a word,
// so a damaged sprite would load as an invisible one. Well-formed means: only the XML
// declaration, comments, processing instructions and a DOCTYPE before the root; a root
// <svg> element; every tag closed, every attribute value quoted, every element closed by
// its own end tag in order; only whitespace, comments and processing instructions after
// the root. Returns "" when the document is whole, else "line N: what is wrong".
std::string svgDocumentError(std::string_view text);

}  // namespace rt::sdl
