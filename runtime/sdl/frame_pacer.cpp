#include "runtime/sdl/frame_pacer.h"

#include <algorithm>

namespace rt::sdl {

FramePacer::FramePacer(std::uint64_t ticksPerSecond, int fps, int maxCatchUp)
    : ticksPerSecond_(std::max<std::uint64_t>(ticksPerSecond, 1)),
      fps_(std::max(fps, 1)),
      maxCatchUp_(std::max(maxCatchUp, 1)) {}

void FramePacer::start(std::uint64_t now) {
    start_ = now;
    frame_ = 0;
}

std::uint64_t FramePacer::deadline(std::uint64_t frame) const {
    // Whole seconds apart from the remainder keeps the product far from overflowing.
    const std::uint64_t seconds = frame / std::uint64_t(fps_), rest = frame % std::uint64_t(fps_);
    return start_ + seconds * ticksPerSecond_ + rest * ticksPerSecond_ / std::uint64_t(fps_);
}

int FramePacer::due(std::uint64_t now) {
    int n = 0;
    while (n <= maxCatchUp_ && deadline(frame_ + std::uint64_t(n)) <= now) ++n;
    if (n > maxCatchUp_) {
        // Too far behind: run the few frames allowed and take the next from now.
        start(now);
        frame_ = 1;
        return maxCatchUp_;
    }
    frame_ += std::uint64_t(n);
    return n;
}

std::uint64_t FramePacer::ticksUntilNext(std::uint64_t now) const {
    const std::uint64_t next = deadline(frame_);
    return next > now ? next - now : 0;
}

}  // namespace rt::sdl
