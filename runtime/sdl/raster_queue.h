#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// Rasterises SVG text on a thread of its own, so that a big image can be made while frames go
// on being drawn. Jobs run in the order they came; finished ones wait to be taken.
class RasterQueue {
public:
    struct Job {
        const void* owner;  // whose job it is, for the one who takes it
        std::pair<int, int> level;
        double scaleX, scaleY;
        std::shared_ptr<const std::string> svg;
        int width, height;  // the size to rasterise at
    };
    struct Done {
        Job job;
        SurfacePtr image;   // null when the SVG could not be read (or rasterising threw)
        std::string error;  // why
    };

    RasterQueue() = default;
    ~RasterQueue();  // waits for the job that runs, drops the rest
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    void push(Job job);
    // Removes a job that has not started; false when it has started or is not there.
    bool cancel(const void* owner, std::pair<int, int> level);
    std::vector<Done> take();
    // Blocks until every job pushed so far is done (for tests and benchmarks).
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> waiting_;
    std::vector<Done> done_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;  // started with the first job
};

}  // namespace rt::sdl
