/*
 * Spreads the calls over threads that share one atomic counter: each thread takes the next index
 * until they run out, so a slow call holds up only the thread it runs on.
 */
#include "runtime/sdl/parallel.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace rt::sdl {

namespace {
struct Work {
    std::size_t n;
    const std::function<void(std::size_t)>* f;
    std::atomic<std::size_t> next{0};
};

int run(void* data) {
    Work& w = *static_cast<Work*>(data);
    for (std::size_t i; (i = w.next++) < w.n;) (*w.f)(i);
    return 0;
}
}  // namespace

void parallelFor(std::size_t n, const std::function<void(std::size_t)>& f, std::size_t maxThreads) {
    Work work{n, &f};
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({cores, maxThreads, n});
    std::vector<SDL_Thread*> started;
    // Counts from 1 because the caller is a worker too; if a thread cannot be started, the others
    // take its share.
    for (std::size_t t = 1; t < threads; ++t)
        if (SDL_Thread* th = SDL_CreateThread(run, "zeppik-work", &work)) started.push_back(th);
    run(&work);
    // The threads use `work` on this stack frame, so they must end before it goes.
    for (SDL_Thread* th : started) SDL_WaitThread(th, nullptr);
}

}  // namespace rt::sdl
