/*
 * Rethrows the current exception so that the catch clauses can sort it by type.
 */
#include "runtime/caught.h"

#include <exception>

namespace rt {

std::string caughtMessage() {
    const char* kNoWhy = "failed without saying why";
    try {
        // With no exception being handled, this ends the program.
        throw;
    } catch (const std::exception& e) {
        return *e.what() ? e.what() : kNoWhy;
    } catch (...) {
        return kNoWhy;
    }
}

}  // namespace rt
