// Shared effects.
#include "widgets/effects.h"

namespace kv {

void setBackdropDepth(Game& game, int depth) {
    game.each<Backdrop>([&](Backdrop& b) { b.depth = depth; });
}

void FadeInCover::create() {
    alpha = 1;
    startTimer(0, seconds(1));
}

void FadeInCover::timer(int) {
    // Twenty steps of 0.05 take alpha from 1 to about 0; kEpsilon allows for rounding left by the
    // repeated subtraction.
    alpha -= 0.05;
    if (alpha <= kEpsilon)
        destroy();
    else
        startTimer(0, 1);
}

void fadeOutScreen(Game& game) { game.createAt<FadeOutCover>(0, 0, draw_order::kFadeOut); }

}  // namespace kv
