#pragma once
#include <istream>
#include <map>
#include <string>

#include "runtime/input.h"

namespace rt::headless {

// Scripted input by frame:
//   N down SLOT X Y | N move SLOT X Y | N up SLOT | N key Escape|Backspace|R press|release | N resume
// '#' starts a comment. Throws std::runtime_error "NAME:LINE: what is wrong".
std::map<long, FrameInput> parseInput(std::istream& in, const std::string& name);
std::map<long, FrameInput> loadInput(const std::string& path);

}  // namespace rt::headless
