// Next-screen button.
#include "widgets/next_screen_button.h"

#include <cmath>

namespace kv {

void NextScreenButton::create() {
    enabled = false;
    startTimer(kEnable, seconds(0.4));
}

void NextScreenButton::timer(int n) {
    if (n == kEnable) enabled = true;
    if (n == kGo) game().gotoNextScreen();
}

void NextScreenButton::held() {
    // The scale test passes only at rest, so once the button is shrunk to 0.95 further calls
    // change nothing.
    if (!state().play.gateOpen() || !enabled || std::fabs(scale - 1) > kEpsilon) return;
    // Resets each of these buttons first, so that this one alone ends up shrunk.
    game().each<NextScreenButton>([](NextScreenButton& b) { b.scale = 1; });
    scale = 0.95;
}

void NextScreenButton::release() {
    // A shrunk scale shows that held() accepted the hold; the gate is not checked again here.
    if (scale < 1 - kEpsilon) startTimer(kGo, 1);
}

void NextScreenButton::releaseAnywhere() { scale = 1; }

void NextScreenButton::describe(FieldWriter& out) const {
    out.field("enable", enabled ? 1 : 0);
    out.field("scale", scale);
}

}  // namespace kv
