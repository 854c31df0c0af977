#include "runtime/headless/options.h"

#include <charconv>
#include <stdexcept>

namespace rt::headless {

const char* const kUsage =
    "usage: zeppik --headless --frames N [--seed S] [--input FILE]\n"
    "              [--adverts available|unavailable] [--trace FILE|-] [--trace-from A]\n"
    "              [--trace-to B] [--trace-draws] [--screenshot FRAME:FILE.png]...";

namespace {
template <class T>
T number(const std::string& flag, const std::string& text, T min) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min)
        throw std::runtime_error(flag + " wants a whole number of at least " + std::to_string(min) +
                                 ", not '" + text + "'");
    return v;
}
}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    bool haveFrames = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::runtime_error(a + " wants a value");
            return args[++i];
        };
        if (a == "--frames") {
            o.frames = number<long>(a, value(), 1);
            haveFrames = true;
        } else if (a == "--seed") {
            o.seed = number<std::uint64_t>(a, value(), 0);
        } else if (a == "--input") {
            o.input = value();
        } else if (a == "--adverts") {
            const std::string& v = value();
            if (v != "available" && v != "unavailable")
                throw std::runtime_error("--adverts is 'available' or 'unavailable', not '" + v + "'");
            o.advertsAvailable = v == "available";
        } else if (a == "--trace") {
            o.trace = value();
        } else if (a == "--trace-from") {
            o.traceFrom = number<long>(a, value(), 1);
        } else if (a == "--trace-to") {
            o.traceTo = number<long>(a, value(), 1);
        } else if (a == "--trace-draws") {
            o.traceDraws = true;
        } else if (a == "--screenshot") {
            const std::string& v = value();
            const auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size())
                throw std::runtime_error("--screenshot wants FRAME:FILE.png, not '" + v + "'");
            o.screenshots.push_back({number<long>(a, v.substr(0, colon), 1), v.substr(colon + 1)});
        } else {
            throw std::runtime_error("unknown argument '" + a + "'");
        }
    }
    if (!haveFrames) throw std::runtime_error("--frames N is required");
    if (o.traceTo != -1 && o.traceTo < o.traceFrom)
        throw std::runtime_error("--trace-to is before --trace-from");
    return o;
}

}  // namespace rt::headless
