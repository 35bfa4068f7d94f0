// Win balloon.
#include "puzzle/win_balloon.h"

#include <algorithm>

#include "core/draw_order.h"

namespace kv {

// Fades the balloon in from alpha 0.1 while it inflates, or, once closing is set, fades and
// shrinks it until it destroys itself.
WinBalloon::WinBalloon() {
    sprite = "hud_baloon_smith_win";
    pulsing = false;
    depth = draw_order::kWinBalloon;
}

void WinBalloon::create() {
    alpha = 0.1;
    inflate();
}

void WinBalloon::step() {
    dancerStep();
    if (closing) {
        // From full alpha, the fifth step gives 0.078, under 0.1, and removes it.
        alpha *= 0.6;
        scale *= 0.95;
        if (alpha < 0.1) destroy();
    } else if (alpha < 1) {
        alpha = std::min(1.0, alpha * 1.4);
    }
}

void WinBalloon::describe(FieldWriter& out) const {
    out.field("scale", scale);
    out.field("alpha", alpha);
    out.field("bend", closing ? 1 : 0);
}

}  // namespace kv
