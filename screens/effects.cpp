// Shared effects.
#include "screens/effects.h"

namespace kv {

// Changes backdrops in place and runs the fade covers on alpha, one step a frame.
void setBackdropDepth(Game& game, int depth) {
    game.each<obj_watch_fondo>([&](obj_watch_fondo& b) { b.depth = depth; });
}

void obj_trans::create() {
    alpha = 1;
    startTimer(0, seconds(1));
}

void obj_trans::timer(int) {
    alpha -= 0.05;
    // Twenty steps of 0.05 can leave a tiny remainder, which the epsilon counts as zero.
    if (alpha <= kEpsilon)
        destroy();
    else
        startTimer(0, 1);
}

void fadeOutScreen(Game& game) { game.createAt<obj_trans2>(0, 0, layer::kFadeOut); }

}  // namespace kv
