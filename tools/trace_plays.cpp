/*
 * Reads a game trace line by line into one entry per frame, matching the exact text of each line
 * rather than parsing JSON. The frame number is checked first, then a cursor walks the list of
 * sound calls and the plays are counted by name. Any departure from the expected layout throws
 * with the path and line number, so a result is returned only when the whole trace was understood.
 */
#include "tools/trace_plays.h"

#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

namespace sound_levels {

namespace {

// Where the text after the first `key` at or after `from` begins; npos when there is none.
std::string::size_type after(const std::string& line, const std::string& key, std::string::size_type from = 0) {
    const auto at = line.find(key, from);
    return at == std::string::npos ? at : at + key.size();
}

}  // namespace

TracePlays readTracePlays(const std::string& path, const std::set<std::string>& effects,
                          const std::set<std::string>& music) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    TracePlays out;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const std::string where = path + ":" + std::to_string(number) + ": ";
        // {"frame":N,...,"sounds":[{"sound":"NAME","op":"play"},...],"effects":...
        const auto frameAt = after(line, "{\"frame\":");
        auto listAt = after(line, ",\"sounds\":[");
        // The frame key is 9 characters long, so 9 means it opens the line.
        if (frameAt != 9 || listAt == std::string::npos) throw std::runtime_error(where + "not a line of a game trace");
        long frame = 0;
        const char* digits = line.c_str() + frameAt;
        const auto [end, fault] = std::from_chars(digits, line.c_str() + line.size(), frame);
        if (fault != std::errc() || *end != ',') throw std::runtime_error(where + "its frame is not a whole number");
        if (out.frames.empty()) out.firstFrame = frame;
        // Frames must be consecutive, since an entry's index plus firstFrame is its frame number:
        // after 120, 121 and 122 comes 123.
        if (frame != out.firstFrame + long(out.frames.size()))
            throw std::runtime_error(where + "frame " + std::to_string(frame) + " does not follow the line before");
        std::map<std::string, int> plays;
        // A list cut off before its bracket enters the body again and throws there.
        while (line.compare(listAt, 1, "]") != 0) {
            const auto nameAt = after(line, "{\"sound\":\"", listAt);
            const auto nameEnd = line.find('"', nameAt == std::string::npos ? line.size() : nameAt);
            const auto opAt = after(line, "\",\"op\":\"", nameEnd == std::string::npos ? line.size() : nameEnd);
            const auto opEnd = line.find("\"}", opAt == std::string::npos ? line.size() : opAt);
            // Both keys must sit exactly where the cursor and the name's closing quote put them,
            // so nothing between is skipped unnoticed.
            if (nameAt != listAt + 10 || opAt != nameEnd + 8 || opEnd == std::string::npos)
                throw std::runtime_error(where + "a sound call is not {\"sound\":NAME,\"op\":OP}");
            const std::string name = line.substr(nameAt, nameEnd - nameAt), op = line.substr(opAt, opEnd - opAt);
            if (!effects.count(name) && !music.count(name))
                throw std::runtime_error(where + "sound '" + name + "' is not in sounds.txt");
            if (op == "play" && effects.count(name)) ++plays[name];
            listAt = opEnd + 2;
            if (line.compare(listAt, 1, ",") == 0) ++listAt;
        }
        // Silent frames are added too, which keeps the indices in step.
        out.frames.emplace_back(plays.begin(), plays.end());
    }
    if (out.frames.empty()) throw std::runtime_error(path + ": no frames in the trace");
    return out;
}

}  // namespace sound_levels
