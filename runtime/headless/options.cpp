/*
 * Turns the command line into an Options and refuses requests that contradict themselves, before
 * any frame is run. parseOptions reads the flags one by one, then makes the checks that need
 * several of them together, since flags may come in any order. checkPaths is a separate step that
 * looks at the file system: it resolves each output to a Place and compares it with the input and
 * with the other outputs. Both report the first problem found by throwing, while printUsage
 * returns an exit status.
 */
#include "runtime/headless/options.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>
#include <strings.h>

#include "runtime/excerpt.h"
#include "runtime/headless/output_place.h"

namespace rt::headless {

const char* const kUsage =
    "usage: zeppik\n"
    "       zeppik --headless --frames N [--seed S] [--input FILE]\n"
    "              [--adverts available|unavailable] [--trace FILE|-] [--trace-from A]\n"
    "              [--trace-to B] [--trace-draws] [--screenshot FRAME:FILE.png]...\n"
    "       zeppik [--headless] --help|-h";

int printUsage() {
    // The flush forces the buffered text out, so a failed write shows in the stream state tested
    // next.
    std::cout << kUsage << '\n' << std::flush;
    if (std::cout) return 0;
    std::cerr << "zeppik: cannot write the usage to standard output\n";
    return 1;
}

namespace {
// The text must be a number to its end and fit T. For an unsigned T from_chars takes no minus
// sign, so "--seed -1" is refused rather than wrapped round.
template <class T>
T number(const std::string& flag, const std::string& text, T min) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min)
        throw std::runtime_error(flag + " wants a whole number of at least " + std::to_string(min) +
                                 ", not " + excerpt(text));
    return v;
}

// Letter case does not matter, so "a.PNG" passes. A name that is only ".png" does not:
// std::filesystem sees it as a stem with no extension.
bool endsInPng(const std::string& path) {
    const std::string ending = std::filesystem::path(path).extension().string();
    return ending.size() == 4 && strcasecmp(ending.c_str(), ".png") == 0;
}

void notAfterTheLast(const char* what, long frame, long frames) {
    if (frame > frames)
        throw std::runtime_error(std::string(what) + " " + std::to_string(frame) +
                                 " is after the last frame (--frames " + std::to_string(frames) + ")");
}
}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            // Nothing after the help flag is read and the checks below are skipped, so --frames is
            // not required with it.
            return o;
        }
        // Moves i on to the value, so the loop steps past it and a value is never taken for a
        // flag: "--input --help" reads a file named "--help".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::runtime_error(a + " wants a value");
            return args[++i];
        };
        // Only screenshots make a list; any other flag given twice would quietly lose one.
        if (a.rfind("--", 0) == 0 && a != "--screenshot" && !given.insert(a).second)
            throw std::runtime_error(a + " is given twice");
        if (a == "--frames") {
            o.frames = number<long>(a, value(), 1);
        } else if (a == "--seed") {
            o.seed = number<std::uint64_t>(a, value(), 0);
        } else if (a == "--input") {
            o.input = value();
            if (o.input.empty()) throw std::runtime_error("--input wants a file name, not ''");
        } else if (a == "--adverts") {
            const std::string& v = value();
            if (v != "available" && v != "unavailable")
                throw std::runtime_error("--adverts is 'available' or 'unavailable', not " + excerpt(v));
            o.advertsAvailable = v == "available";
        } else if (a == "--trace") {
            o.trace = value();
            if (o.trace.empty()) throw std::runtime_error("--trace wants a file name or -, not ''");
        } else if (a == "--trace-from") {
            o.traceFrom = number<long>(a, value(), 1);
        } else if (a == "--trace-to") {
            o.traceTo = number<long>(a, value(), 1);
        } else if (a == "--trace-draws") {
            o.traceDraws = true;
        } else if (a == "--screenshot") {
            const std::string& v = value();
            // The first colon splits, so "5:a:b.png" is frame 5 and path "a:b.png".
            const auto colon = v.find(':');
            // The image is always a PNG: another ending would name it falsely.
            if (colon == std::string::npos || !endsInPng(v.substr(colon + 1)))
                throw std::runtime_error("--screenshot wants FRAME:FILE.png, not " + excerpt(v));
            o.screenshots.push_back({number<long>(a, v.substr(0, colon), 1), v.substr(colon + 1)});
        } else {
            throw std::runtime_error("unknown argument " + excerpt(a));
        }
    }
    if (!given.count("--frames")) throw std::runtime_error("--frames N is required");
    if (o.traceTo != -1 && o.traceTo < o.traceFrom)
        throw std::runtime_error("--trace-to is before --trace-from");
    if (o.trace.empty())
        for (const char* flag : {"--trace-from", "--trace-to", "--trace-draws"})
            if (given.count(flag)) throw std::runtime_error(std::string(flag) + " wants --trace FILE|-");
    // With --trace-from left out it is 1, which passes because --frames is at least 1; --trace-to
    // may lie past the last frame.
    notAfterTheLast("--trace-from", o.traceFrom, o.frames);
    for (const Screenshot& s : o.screenshots) notAfterTheLast("--screenshot frame", s.frame, o.frames);
    return o;
}

void checkPaths(const Options& o) {
    struct Output {
        std::string flag, what, path;  // `what` and `path` name it when it cannot be written
        Place place;
    };
    std::vector<Output> outputs;
    // No name is needed here: standardOutput() reports no fault, so the message that uses them is
    // not reached.
    if (o.trace == "-") outputs.push_back({"--trace -", "", "", standardOutput()});
    else if (!o.trace.empty())
        outputs.push_back({"--trace " + escaped(o.trace), "trace file", o.trace, placeOf(o.trace)});
    for (const Screenshot& s : o.screenshots)
        outputs.push_back({"--screenshot " + std::to_string(s.frame) + ":" + escaped(s.path), "screenshot", s.path,
                           placeOf(s.path)});
    // An empty Place has neither a file nor a path, so oneFile() matches it with no output.
    const Place input = o.input.empty() ? Place{} : placeOf(o.input);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& out = outputs[i];
        if (out.place.fault)
            throw std::runtime_error("cannot write " + out.what + " " + escaped(out.path) + ": " +
                                     std::strerror(out.place.fault));
        if (oneFile(out.place, input))
            throw std::runtime_error(out.flag + " would overwrite --input " + escaped(o.input));
        // Looking only at earlier outputs tests each pair once and names the earlier flag first.
        for (std::size_t k = 0; k < i; ++k)
            if (oneFile(outputs[k].place, out.place))
                throw std::runtime_error(outputs[k].flag + " and " + out.flag + " write one file");
    }
}

}  // namespace rt::headless
