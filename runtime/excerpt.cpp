/*
 * Quotes the start of a text, replacing unprintable bytes with escapes.
 */
#include "runtime/excerpt.h"

namespace rt {

std::string excerpt(std::string_view text, std::size_t limit) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "'";
    const std::size_t shown = text.size() > limit ? limit : text.size();
    // The bytes must be unsigned: as a negative char, 0xE9 would index hex out of range instead of
    // giving digits 14 and 9, "\xE9".
    for (const unsigned char c : text.substr(0, shown)) {
        switch (c) {
            case '\0': out += "\\0"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c >= 0x20 && c < 0x7F) {
                    out += char(c);
                } else {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
        }
    }
    // limit counts bytes of the text, so escapes can make the result longer.
    if (shown < text.size()) out += "...";
    out += '\'';
    return out;
}

}  // namespace rt
