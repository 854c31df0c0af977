#pragma once
#include <cstddef>
#include <functional>

namespace rt::sdl {

// Runs f(0) .. f(n - 1) spread over a few threads (the calling one among them, at most
// maxThreads in all) and waits for them all. The threads are SDL's, so SDL's per-thread
// error text is freed as each one ends. What f throws ends none of them: once they have all
// ended, parallelFor throws on the calling thread what f(i) threw for the lowest such i (the
// indices above it may be left undone).
void parallelFor(std::size_t n, const std::function<void(std::size_t)>& f, std::size_t maxThreads = 8);

}  // namespace rt::sdl
