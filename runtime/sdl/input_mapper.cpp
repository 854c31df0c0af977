/*
 * Turns window positions into field positions and queues them as input events until take() hands
 * them over. Mouse positions come in window points and are first multiplied up to output pixels,
 * finger positions come as fractions of the output size, and both then go through fieldX and
 * fieldY. The public handlers check who owns a slot; press, moveTo and lift record the position
 * there and queue the event. A new view applies to later positions, while events already queued
 * keep the old mapping.
 */
#include "runtime/sdl/input_mapper.h"

#include <utility>

namespace rt::sdl {

void InputMapper::setView(View view, int outputW, int outputH, int windowW, int windowH) {
    view_ = view;
    // fieldX and fieldY divide by the scale, so zero or less is replaced by 1.
    if (view_.scale <= 0) view_.scale = 1;
    outputW_ = outputW;
    outputH_ = outputH;
    // Pixels per window point: an output 2560 wide on a window 1280 wide gives 2, so a mouse at x
    // = 100 is on output pixel 200.
    pointX_ = windowW > 0 ? double(outputW) / windowW : 1;
    pointY_ = windowH > 0 ? double(outputH) / windowH : 1;
}

void InputMapper::press(int slot, double fx, double fy) {
    slots_[std::size_t(slot)].x = fx;
    slots_[std::size_t(slot)].y = fy;
    events_.push_back({InputEvent::Type::Down, slot, fx, fy});
}

void InputMapper::moveTo(int slot, double fx, double fy) {
    Slot& s = slots_[std::size_t(slot)];
    // A pointer that has not moved queues nothing, so a lift on the spot gives an Up without a
    // Move before it.
    if (s.x == fx && s.y == fy) return;
    s.x = fx;
    s.y = fy;
    events_.push_back({InputEvent::Type::Move, slot, fx, fy});
}

// A release lands where the pointer was let go, so the last move comes first.
void InputMapper::lift(int slot, double fx, double fy) {
    moveTo(slot, fx, fy);
    slots_[std::size_t(slot)].owner = Owner::Free;
    events_.push_back({InputEvent::Type::Up, slot, fx, fy});
}

void InputMapper::mouseDown(double wx, double wy) {
    if (slots_[0].owner != Owner::Free) return;  // a finger has slot 0
    slots_[0].owner = Owner::Mouse;
    press(0, fieldX(wx * pointX_), fieldY(wy * pointY_));
}

void InputMapper::mouseMove(double wx, double wy) {
    if (slots_[0].owner == Owner::Mouse) moveTo(0, fieldX(wx * pointX_), fieldY(wy * pointY_));
}

void InputMapper::mouseUp(double wx, double wy) {
    if (slots_[0].owner == Owner::Mouse) lift(0, fieldX(wx * pointX_), fieldY(wy * pointY_));
}

int InputMapper::slotOf(std::int64_t finger) const {
    for (int i = 0; i < kTouchSlots; ++i)
        if (slots_[std::size_t(i)].owner == Owner::Finger && slots_[std::size_t(i)].finger == finger) return i;
    return -1;
}

void InputMapper::fingerDown(std::int64_t finger, double nx, double ny) {
    // A second down of a finger that already holds a slot must not take another one.
    if (slotOf(finger) >= 0) return;
    for (int i = 0; i < kTouchSlots; ++i) {
        Slot& s = slots_[std::size_t(i)];
        if (s.owner != Owner::Free) continue;
        s.owner = Owner::Finger;
        s.finger = finger;
        press(i, fieldX(nx * outputW_), fieldY(ny * outputH_));
        return;
    }
    // A sixth finger has no slot and is ignored until it lifts.
}

void InputMapper::fingerMove(std::int64_t finger, double nx, double ny) {
    if (const int slot = slotOf(finger); slot >= 0) moveTo(slot, fieldX(nx * outputW_), fieldY(ny * outputH_));
}

void InputMapper::fingerUp(std::int64_t finger, double nx, double ny) {
    if (const int slot = slotOf(finger); slot >= 0) lift(slot, fieldX(nx * outputW_), fieldY(ny * outputH_));
}

void InputMapper::key(Key k, bool pressed) {
    InputEvent e{pressed ? InputEvent::Type::KeyPress : InputEvent::Type::KeyRelease};
    e.key = k;
    events_.push_back(e);
}

void InputMapper::paused() { paused_ = true; }

void InputMapper::returned() {
    // However many times paused() was called before, one Resume is queued.
    if (!paused_) return;
    paused_ = false;
    events_.push_back({InputEvent::Type::Resume});
}

// Empties the queue but leaves the slots alone, so a finger held across frames keeps its slot.
FrameInput InputMapper::take() { return std::exchange(events_, {}); }

}  // namespace rt::sdl
