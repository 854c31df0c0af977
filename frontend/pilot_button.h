#pragma once
#include "base/game.h"

namespace zeppik {

// The twelve pilot buttons of the campaign's pilot grid (obj_Zeppik ... obj_Octopus), one
// class constructed with the pilot number 8 to 19. Each places itself at its grid point,
// fades in and shows its pilot, animated. Once the grid is armed (a release since it
// opened), a press chooses the pilot and starts the campaign at level 1.
class PilotButton final : public GameObject {
public:
    static rt::KindId kindOf(int pilot);
    struct Point {
        double x, y;
    };
    static Point gridPoint(int pilot);

    explicit PilotButton(int pilot) : GameObject(kindOf(pilot)), pilot_(pilot) {}
    void onCreate() override;
    void onStep() override;
    void onHeld() override;
    void onDraw(rt::Canvas& canvas) override;

    int pilot() const { return pilot_; }

private:
    int pilot_;
    const rt::Sprite* pilotSprite_ = nullptr;  // drawn inside the porthole
};

}  // namespace zeppik
