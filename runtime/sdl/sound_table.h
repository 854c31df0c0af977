#pragma once
#include <string>
#include <vector>

namespace rt::sdl {

// One line of assets/sounds/sounds.txt with its recipe or score read in.
struct SoundSpec {
    std::string name;
    bool music;        // a looping score rather than an effect recipe
    std::string path;  // of the recipe or score, for messages
    std::string text;  // its contents
};

// Reads "NAME effect FILE" / "NAME music FILE" lines and checks every recipe and score with
// the synthesizer; renders nothing. Throws std::runtime_error naming the file and line.
std::vector<SoundSpec> loadSoundTable(const std::string& assetsDir);

}  // namespace rt::sdl
