#pragma once
#include <string>

namespace rt {

// What the exception being handled says, for work that hands its failure on as text (a thread
// that must not let it go): its what(), or "failed without saying why" when it says nothing or
// is no std::exception. Call it only inside a catch block.
std::string caughtMessage();

}  // namespace rt
