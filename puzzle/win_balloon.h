// The balloon shown over the board at a win: it fades in while it inflates
// once; balloons of its kind can also close, fading and shrinking away.
#pragma once
#include "puzzle/dancer.h"

namespace kv {

class WinBalloon : public Dancer {
public:
    KV_KIND("hud_baloon_smith_win")
    WinBalloon();
    void create() override;
    void step() override;
    void describe(FieldWriter& out) const override;

    bool closing = false;  // bend in dumps: fading and shrinking away
};

}  // namespace kv
