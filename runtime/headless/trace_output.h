#pragma once
#include <cstdio>
#include <string>

namespace rt::headless {

// Where the trace lines go: a file, or standard output for "-". Every write and the final
// flush are checked, so a full disk or a closed output is an error, never a quietly short trace.
class TraceOutput {
public:
    // "" writes nowhere. Throws std::runtime_error naming the file when it cannot be opened.
    explicit TraceOutput(const std::string& target);
    ~TraceOutput();
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    bool active() const { return file_ != nullptr; }
    // Both throw std::runtime_error("cannot write the trace to NAME: why").
    void write(const std::string& line);  // the line and its line end
    void finish();                        // flushes (and closes a file)

private:
    [[noreturn]] void fail() const;

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string name_;
};

}  // namespace rt::headless
