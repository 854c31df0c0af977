#pragma once

namespace rt::sdl {

// Where the 1280x720 field sits on an output: field point p lands on offset + p * scale.
struct View {
    double scale = 1;
    int offsetX = 0, offsetY = 0;
};

// The largest field that fits an output of width x height pixels, centred, with bars on
// the sides or above and below.
View letterbox(int width, int height);

}  // namespace rt::sdl
