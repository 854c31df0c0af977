#pragma once
#include <string>
#include <string_view>

namespace rt::headless {

// Appends JSON tokens to a string: whole numbers as integers, other numbers in their shortest
// exact form, non-finite ones as null; strings escaped.
void appendNumber(std::string& out, double v);
void appendString(std::string& out, std::string_view s);

}  // namespace rt::headless
