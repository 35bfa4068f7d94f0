// The dancer animation: a slow scale pulse and a one-off inflate-and-settle,
// shared by answer slots, balloons and hint buttons.
#pragma once
#include "core/game.h"

namespace kv {

class Dancer : public Obj {
public:
    KV_KIND("btn_dancer_PAPA")
    void step() override { dancerStep(); }
    void describe(FieldWriter& out) const override;
    // Starts an inflation from the current scale.
    void inflate() {
        dsc = 1.05;
        binflate = 1;
    }
    void dancerStep();

    double sc = 1;        // rest scale, taken again when an inflation ends
    double dsc = 1.05;    // per-frame multiplier shared by pulse and inflation
    int bdance = 1;       // 1: the slow pulse runs
    int binflate = 0;     // 1: inflating, growing towards scmax x 1.1
    int bflate = 0;       // 1: deflating, shrinking back towards scmin
    double scmax = 1.05;  // upper bound of the pulse
    double scmin = 0.95;  // lower bound of the pulse; an inflation settles below it
    double epsi = 0.003;  // the multiplier's step
};

// The same animation without the pulse, settling quickly: what answer slots use.
class SettlingDancer : public Dancer {
public:
    KV_KIND("btn_dancer_cross")
    SettlingDancer() {
        bdance = 0;
        scmax = 1.02;
        scmin = 1;
        epsi = 0.03;
    }
};

}  // namespace kv
