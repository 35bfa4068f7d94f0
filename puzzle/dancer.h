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
        scaleFactor = 1.05;
        inflating = true;
    }
    void dancerStep();

    // The game's sc, dsc, bdance, binflate, bflate, scmax, scmin and epsi.
    double restScale = 1;            // taken again when an inflation ends
    double scaleFactor = 1.05;       // per-frame multiplier of the scale, shared by pulse and inflation
    bool pulsing = true;             // the slow pulse runs
    bool inflating = false;          // growing towards pulseMax x 1.1
    bool deflating = false;          // shrinking back towards pulseMin
    double pulseMax = 1.05;          // upper bound of the pulse
    double pulseMin = 0.95;          // lower bound of the pulse; an inflation settles below it
    double factorIncrement = 0.003;  // how far scaleFactor is set from 1
};

// The same animation without the pulse, settling quickly: what answer slots use.
class SettlingDancer : public Dancer {
public:
    KV_KIND("btn_dancer_cross")
    SettlingDancer() {
        pulsing = false;
        pulseMax = 1.02;
        pulseMin = 1;
        factorIncrement = 0.03;
    }
};

}  // namespace kv
