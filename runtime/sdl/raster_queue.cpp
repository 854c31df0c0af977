/*
 * Moves jobs from waiting_ through one worker thread to done_, where take collects them. One mutex
 * guards both lists and the flags; wake_ tells the worker of a job or the stop, and idle_ tells
 * drain that nothing is left.
 */
#include "runtime/sdl/raster_queue.h"

#include <algorithm>

#include "runtime/caught.h"
#include "runtime/sdl/svg_raster.h"

namespace rt::sdl {

RasterQueue::~RasterQueue() {
    {
        // Setting stop_ under the lock keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RasterQueue::push(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool RasterQueue::cancel(const void* owner, std::pair<int, int> level) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                 [&](const Job& j) { return j.owner == owner && j.level == level; });
    if (it == waiting_.end()) return false;
    waiting_.erase(it);
    return true;
}

std::vector<RasterQueue::Done> RasterQueue::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Done> out = std::move(done_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    done_.clear();
    return out;
}

void RasterQueue::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A running job has already left waiting_, so busy_ must be tested too.
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void RasterQueue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (stop_) return;
        Done d{std::move(waiting_.front()), nullptr, ""};
        waiting_.pop_front();
        busy_ = true;
        // Unlocked while rasterising, so push, cancel and take need not wait for a big image.
        lock.unlock();
        try {
            d.image = rasteriseSvg(*d.job.svg, d.job.width, d.job.height, d.error);
        } catch (...) {
            d.image = nullptr;  // handed on to whoever takes the job, which then fails
            d.error = caughtMessage();
        }
        lock.lock();
        busy_ = false;
        done_.push_back(std::move(d));
        if (waiting_.empty()) idle_.notify_all();
    }
}

}  // namespace rt::sdl
