#pragma once
#include "base/game.h"
#include "base/kinds.h"

namespace zeppik {

// obj_Background: the slowly turning backdrop of a battle. While a level is on screen it
// also carries the keys: the back key abandons the match, Escape ends the game, and the
// music restarts after the application resumes.
class Backdrop final : public GameObject {
public:
    static inline const rt::KindId kKind = objectKind("obj_Background");
    Backdrop() : GameObject(kKind) {}
    void onCreate() override;
    void onStep() override;
    void onKeyPress(rt::Key key) override;
};

}  // namespace zeppik
