// Next-screen button.
#include "screens/next_screen_button.h"

#include <cmath>

namespace kv {

// Turns a hold and a release into a move to the next screen, with the scale as the only record of
// the press. The button takes no hold for its first 0.4 seconds.
void btn_play_PAPA::create() {
    enable = 0;
    startTimer(kEnable, seconds(0.4));
}

void btn_play_PAPA::timer(int n) {
    if (n == kEnable) enable = 1;
    if (n == kGo) game().gotoNextScreen();
}

void btn_play_PAPA::held() {
    if (G().Gcanplay != 1 || enable != 1 || std::fabs(scale - 1) > kEpsilon) return;
    // Restoring the others first leaves one button shrunk at a time.
    game().each<btn_play_PAPA>([](btn_play_PAPA& b) { b.scale = 1; });
    scale = 0.95;
}

void btn_play_PAPA::release() {
    // The epsilon keeps a button at rest from counting as shrunk.
    if (scale < 1 - kEpsilon) startTimer(kGo, 1);
}

void btn_play_PAPA::releaseAnywhere() { scale = 1; }

void btn_play_PAPA::describe(FieldWriter& out) const {
    out.field("enable", enable);
    out.field("scale", scale);
}

}  // namespace kv
