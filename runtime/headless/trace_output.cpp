/*
 * Writes trace lines to a file it opened or to stdout, turning a failed write, flush or close into
 * an exception.
 */
#include "runtime/headless/trace_output.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/excerpt.h"

namespace rt::headless {

TraceOutput::TraceOutput(const std::string& target) {
    if (target.empty()) return;
    if (target == "-") {
        file_ = stdout;
        name_ = "standard output";
        return;
    }
    name_ = escaped(target);
    file_ = std::fopen(target.c_str(), "w");
    if (!file_) throw std::runtime_error("cannot write trace file " + name_ + ": " + std::strerror(errno));
    ownsFile_ = true;
}

// Closes without checking, as a destructor should not throw; finish() is where a late write error
// is reported.
TraceOutput::~TraceOutput() {
    if (ownsFile_ && file_) std::fclose(file_);
}

void TraceOutput::write(const std::string& line) {
    if (!file_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) fail();
}

void TraceOutput::finish() {
    if (!file_) return;
    if (std::fflush(file_) != 0 || std::ferror(file_)) fail();
    if (ownsFile_) {
        std::FILE* f = file_;
        // Cleared before closing, so the destructor does not close it again when fail() throws.
        file_ = nullptr;
        if (std::fclose(f) != 0) fail();
    }
}

void TraceOutput::fail() const {
    throw std::runtime_error("cannot write the trace to " + name_ + ": " + std::strerror(errno));
}

}  // namespace rt::headless
