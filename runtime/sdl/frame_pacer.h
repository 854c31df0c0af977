#pragma once
#include <cstdint>

namespace rt::sdl {

// Fixed-rate frame timing on a tick counter: frame k is due at start + k / fps seconds, so
// the rate does not drift. After a stall it runs at most a few frames to catch up and then
// carries on from the present instead of racing through the backlog.
class FramePacer {
public:
    FramePacer(std::uint64_t ticksPerSecond, int fps, int maxCatchUp);
    void start(std::uint64_t now);  // the first frame is due at once
    // How many frames to run now: 0 when early, never more than the catch-up limit.
    int due(std::uint64_t now);
    std::uint64_t ticksUntilNext(std::uint64_t now) const;

private:
    std::uint64_t deadline(std::uint64_t frame) const;
    std::uint64_t ticksPerSecond_;
    int fps_, maxCatchUp_;
    std::uint64_t start_ = 0, frame_ = 0;  // frame_: the next frame to run, counted from start_
};

}  // namespace rt::sdl
