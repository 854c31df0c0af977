/*
 * Turns the sound table into a list of specs in table order, each with its file's text read in and
 * passed by the synthesizer's check for its kind. The first fault throws, so a caller gets the
 * whole list or none of it.
 */
#include "runtime/sdl/sound_table.h"

#include <filesystem>
#include <set>
#include <stdexcept>

#include "runtime/excerpt.h"
#include "runtime/sdl/table_file.h"
#include "runtime/synth/synth.h"

namespace rt::sdl {

std::vector<SoundSpec> loadSoundTable(const std::string& assetsDir) {
    const std::filesystem::path dir = std::filesystem::path(assetsDir) / "sounds";
    const std::string table = (dir / "sounds.txt").string();
    std::vector<SoundSpec> specs;
    std::set<std::string> names;
    for (const TableLine& line : readTable(table)) {
        // Throws whenever it is called, so once the field count below has passed, w[0] to w[2] can
        // be indexed freely.
        auto fail = [&](const std::string& what) { throw std::runtime_error(lineError(table, line.number, what)); };
        const std::vector<std::string> w = splitWords(line.text);
        if (w.size() != 3) fail("expected NAME effect|music FILE, found " + std::to_string(w.size()) + " fields");
        if (w[1] != "effect" && w[1] != "music") fail("unknown sound kind " + excerpt(w[1]));
        // Effects and music share one set of names, so a name used for an effect cannot be used
        // again for music.
        if (!names.insert(w[0]).second) fail("sound " + w[0] + " is listed twice");
        SoundSpec spec{w[0], w[1] == "music", (dir / w[2]).string(), ""};
        const std::string who = spec.path + " (" + spec.name + ")";
        if (const ReadFault fault = readFileInto(spec.path, spec.text); fault.missing)
            throw std::runtime_error("missing sound file " + who);
        else if (!fault.why.empty())
            throw std::runtime_error("cannot read sound file " + who + ": " + fault.why);
        // synth::Error already starts with "PATH:LINE: ".
        if (spec.music) synth::checkMusic(spec.text, spec.path);
        else synth::checkEffect(spec.text, spec.path);
        specs.push_back(std::move(spec));
    }
    return specs;
}

}  // namespace rt::sdl
