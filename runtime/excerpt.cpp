/*
 * Turns arbitrary bytes into one printable line; excerpt cuts first and escapes afterwards, so an
 * escape is never split.
 */
#include "runtime/excerpt.h"

namespace rt {

std::string escaped(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up stay positive and index hex correctly: 0xE9 becomes
    // \xE9.
    for (const unsigned char c : text) {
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
    return out;
}

std::string excerpt(std::string_view text, std::size_t limit) {
    const bool cut = text.size() > limit;
    // The limit counts bytes before escaping, so 40 bytes can print as up to 160 characters.
    return "'" + escaped(text.substr(0, cut ? limit : text.size())) + (cut ? "...'" : "'");
}

}  // namespace rt
