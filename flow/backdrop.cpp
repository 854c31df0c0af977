/*
 * Turns a scaled-up sprite slowly and polls the back key each step; Escape arrives as a key event.
 */
#include "flow/backdrop.h"

#include "flow/level_init.h"
#include "flow/level_select.h"

namespace zeppik {

void Backdrop::onCreate() {
    x = 600;
    y = 360;
    xscale = yscale = 1.2;
    depth = 1000;
    sprite = &world().sprite(kindSprite(kind()));
}

void Backdrop::onStep() {
    angle += 0.01;
    if (world().keyPressed(rt::Key::Backspace)) {
        stop(Snd::Vornic);
        stop(Snd::Credits);
        game().request(Request::TitleScreen);
        // The match reset leaves the level catalogue running, so it goes first; otherwise its
        // pending alarms could still build a level or send meteors.
        world().each(LevelSelect::kKind, [](rt::Instance& i) { i.destroy(); });
        LevelInit(game());  // removes this backdrop too; its step runs on to its end
        destroy();
    }
    if (world().resumed() && g().Music == 1) restartLoop(Snd::Music);
}

void Backdrop::onKeyPress(rt::Key key) {
    if (key == rt::Key::Escape) world().endGame();
}

}  // namespace zeppik
