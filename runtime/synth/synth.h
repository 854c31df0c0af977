#pragma once
#include <stdexcept>
#include <string_view>
#include <vector>
namespace synth {
inline constexpr int kSampleRate = 44100;
// A bad recipe or score: the message starts with "NAME:LINE: " (NAME is the sourceName given) and says what is wrong.
struct Error : std::runtime_error { using std::runtime_error::runtime_error; };
// Checks a recipe or score without rendering it (throws Error). Cheap.
void checkEffect(std::string_view recipe, std::string_view sourceName);
void checkMusic(std::string_view score, std::string_view sourceName);
// Renders mono samples in [-1, 1] at kSampleRate (throws Error).
std::vector<float> renderEffect(std::string_view recipe, std::string_view sourceName);
// Renders one seamless loop: playing the buffer end to end repeatedly has no discontinuity.
std::vector<float> renderMusic(std::string_view score, std::string_view sourceName);
}
