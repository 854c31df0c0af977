#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace rt {

// Work done at most once, by whichever thread asks for it first; a thread that asks while it
// runs waits for it to end. What the work throws is kept as a message that every asker gets,
// so a failure found on a background thread reaches the thread that needs the result.
class Once {
public:
    explicit Once(std::function<void()> work) : work_(std::move(work)) {}
    Once(const Once&) = delete;
    Once& operator=(const Once&) = delete;

    // Does the work unless it is done; "" when it succeeded, else what went wrong.
    const std::string& run();
    // Done, and its results may be read, without waiting for anything.
    bool done() const { return done_.load(std::memory_order_acquire); }

private:
    std::once_flag flag_;
    std::function<void()> work_;
    std::string fault_;
    std::atomic<bool> done_{false};
};

}  // namespace rt
