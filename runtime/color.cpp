/*
 * Formats a colour as '#' and six hex digits; the eighth byte holds the terminator.
 */
#include "runtime/color.h"

#include <cstdio>

namespace rt {

std::string toHex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

}  // namespace rt
