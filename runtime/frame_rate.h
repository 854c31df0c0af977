#pragma once

namespace rt {

// The runtime's fixed frame rate: every duration the game counts is in frames of it.
inline constexpr int kFramesPerSecond = 60;

}  // namespace rt
