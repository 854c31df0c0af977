#pragma once
#include <string>
#include <vector>

namespace rt::sdl {

// One face of assets/fonts.txt, found on this machine.
struct FontSpec {
    std::string name, family, style, package, path;
    int size;  // in field pixels: the point size at scale 1
};

// The largest size a font may have, in px at scale 1 (the window opens it at that times its
// real scale). A line of 400 px already stands over half the 720 px field, and ours are 26 to
// 88; a size of 2000000000 opens as well, but its text then silently draws nothing.
inline constexpr int kMaxFontSize = 400;

// Parses "NAME | FAMILY | SIZE | STYLE | PACKAGE" lines and finds every face with fontconfig.
// A family the machine does not have is an error naming the Debian package to install.
std::vector<FontSpec> loadFontTable(const std::string& assetsDir);

}  // namespace rt::sdl
