#pragma once
#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace rt::sdl {

// Jobs done on threads of their own from the moment this is made, taken in the order given,
// so that start-up need not wait for them. Each job returns "" or what went wrong (a job that
// throws has failed with what it throws); it is meant to be a rt::Once, which whoever asks
// first runs while the others wait.
class WorkThreads {
public:
    using Job = std::function<std::string()>;
    WorkThreads(std::vector<Job> jobs, std::size_t threads);
    ~WorkThreads();  // jobs under way end; those not begun are left undone
    WorkThreads(const WorkThreads&) = delete;
    WorkThreads& operator=(const WorkThreads&) = delete;

    // What the first job to fail said, or "" while none has failed.
    std::string fault() const;
    void finish();  // waits until every job is done

private:
    static int run(void* self);
    void note(const std::string& fault);

    std::vector<Job> jobs_;
    std::size_t threads_;
    std::atomic<bool> stop_{false}, failed_{false};
    mutable std::mutex mutex_;
    std::string fault_;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace rt::sdl
