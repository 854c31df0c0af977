#pragma once
#include <vector>

namespace rt {

inline constexpr int kTouchSlots = 5;

struct Touch {
    double x = 0, y = 0;
    bool held = false;
    bool released = false;  // released in this frame, at (x, y)
};

enum class Key { Escape, Backspace, R };

struct InputEvent {
    enum class Type { Down, Move, Up, KeyPress, KeyRelease, Resume } type;
    int slot = 0;
    double x = 0, y = 0;
    Key key = Key::Escape;
};

// The events that apply at the start of one frame, in order.
using FrameInput = std::vector<InputEvent>;

}  // namespace rt
