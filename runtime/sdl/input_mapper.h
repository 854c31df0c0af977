#pragma once
#include <array>
#include <cstdint>

#include "runtime/input.h"
#include "runtime/sdl/letterbox.h"

namespace rt::sdl {

// Turns the window's pointer, finger, key and focus happenings into the game's input
// events in field coordinates. The mouse's left button is touch slot 0; each finger takes
// the lowest free slot and keeps it until lifted.
class InputMapper {
public:
    // The view on the output, and the output's size in pixels against the window's in
    // points (they differ on high-density screens).
    void setView(View view, int outputW, int outputH, int windowW, int windowH);

    void mouseDown(double wx, double wy);  // window coordinates
    void mouseMove(double wx, double wy);
    void mouseUp(double wx, double wy);
    void fingerDown(std::int64_t finger, double nx, double ny);  // 0..1 across the window
    void fingerMove(std::int64_t finger, double nx, double ny);
    void fingerUp(std::int64_t finger, double nx, double ny);
    void key(Key k, bool pressed);
    // Minimised, backgrounded or unfocused; the return from it is one Resume.
    void paused();
    void returned();

    // The events gathered since the last call, in order.
    FrameInput take();

private:
    enum class Owner { Free, Mouse, Finger };
    struct Slot {
        Owner owner = Owner::Free;
        std::int64_t finger = 0;
        double x = 0, y = 0;
    };
    void press(int slot, double fx, double fy);
    void moveTo(int slot, double fx, double fy);
    void lift(int slot, double fx, double fy);
    int slotOf(std::int64_t finger) const;
    double fieldX(double outputX) const { return (outputX - view_.offsetX) / view_.scale; }
    double fieldY(double outputY) const { return (outputY - view_.offsetY) / view_.scale; }

    View view_;
    double outputW_ = 1280, outputH_ = 720, pointX_ = 1, pointY_ = 1;
    std::array<Slot, kTouchSlots> slots_{};
    bool paused_ = false;
    FrameInput events_;
};

}  // namespace rt::sdl
