#include "runtime/sdl/parallel.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rt::sdl {

namespace {
constexpr std::size_t kNone = std::size_t(-1);

struct Work {
    Work(std::size_t n, const std::function<void(std::size_t)>& f) : n(n), f(&f) {}
    std::size_t n;
    const std::function<void(std::size_t)>* f;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> failedAt{kNone};  // the lowest index that threw so far
    std::mutex mutex;
    std::exception_ptr failure;  // what it threw
};

int run(void* data) {
    Work& w = *static_cast<Work*>(data);
    for (std::size_t i; (i = w.next++) < w.n;) {
        if (i > w.failedAt) continue;  // it cannot be the lowest to fail any more
        try {
            (*w.f)(i);
        } catch (...) {
            // An exception that left this thread would end the program.
            std::lock_guard lock(w.mutex);
            if (i < w.failedAt) {
                w.failedAt = i;
                w.failure = std::current_exception();
            }
        }
    }
    return 0;
}
}  // namespace

void parallelFor(std::size_t n, const std::function<void(std::size_t)>& f, std::size_t maxThreads) {
    Work work(n, f);
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({cores, maxThreads, n});
    std::vector<SDL_Thread*> started;
    for (std::size_t t = 1; t < threads; ++t)
        if (SDL_Thread* th = SDL_CreateThread(run, "zeppik-work", &work)) started.push_back(th);
    run(&work);
    for (SDL_Thread* th : started) SDL_WaitThread(th, nullptr);
    if (work.failure) std::rethrow_exception(work.failure);
}

}  // namespace rt::sdl
