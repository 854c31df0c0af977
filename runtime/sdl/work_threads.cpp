#include "runtime/sdl/work_threads.h"

#include <stdexcept>

#include "runtime/caught.h"
#include "runtime/sdl/parallel.h"

namespace rt::sdl {

WorkThreads::WorkThreads(std::vector<Job> jobs, std::size_t threads) : jobs_(std::move(jobs)), threads_(threads) {
    if (jobs_.empty()) return;
    thread_ = SDL_CreateThread(run, "zeppik-later", this);
    if (!thread_) throw std::runtime_error(std::string("cannot start a thread (") + SDL_GetError() + ")");
}

WorkThreads::~WorkThreads() {
    stop_ = true;
    finish();
}

int WorkThreads::run(void* self) {
    auto& w = *static_cast<WorkThreads*>(self);
    parallelFor(
        w.jobs_.size(),
        [&w](std::size_t i) {
            // Below the game's own threads, so that its frames come first where cores are few.
            thread_local const bool lowered = SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW) == 0;
            (void)lowered;
            if (w.stop_) return;
            try {
                w.note(w.jobs_[i]());
            } catch (...) {
                w.note(caughtMessage());  // a job that throws is one that failed, not the program's end
            }
        },
        w.threads_);
    return 0;
}

void WorkThreads::note(const std::string& fault) {
    if (fault.empty()) return;
    std::lock_guard lock(mutex_);
    if (!failed_) fault_ = fault;
    failed_ = true;
}

std::string WorkThreads::fault() const {
    if (!failed_) return "";  // the frame loop asks every frame: no lock while all is well
    std::lock_guard lock(mutex_);
    return fault_;
}

void WorkThreads::finish() {
    if (!thread_) return;
    SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
}

}  // namespace rt::sdl
