#pragma once
#include <string>
#include <vector>

namespace rt::sdl {

// One face of assets/fonts.txt, found on this machine.
struct FontSpec {
    std::string name, family, style, package, path;
    int size;  // in field pixels: the point size at scale 1
};

// Parses "NAME | FAMILY | SIZE | STYLE | PACKAGE" lines and finds every face with fontconfig.
// A family the machine does not have is an error naming the Debian package to install.
std::vector<FontSpec> loadFontTable(const std::string& assetsDir);

}  // namespace rt::sdl
