#include "runtime/headless/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace rt::headless {

void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // Frames, ids, alarms and most coordinates are whole: 100000, never the shorter 1e+05.
    // Below 2^53 a double holds every whole number; beyond, the shortest form that reads back
    // the same value is kept.
    constexpr double kEveryWhole = 9007199254740992.0;  // 2^53
    const bool whole = std::fabs(v) < kEveryWhole && v == std::trunc(v);
    const std::to_chars_result r = whole ? std::to_chars(buf, buf + sizeof buf, std::int64_t(v))
                                         : std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void appendString(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

}  // namespace rt::headless
