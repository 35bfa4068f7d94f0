// The dancer step. All comparisons are strict, within a small tolerance so
// that the stepped scales stop exactly where they should.
#include "puzzle/dancer.h"

namespace kv {

namespace {
bool above(double a, double b) { return a > b + kEpsilon; }
bool below(double a, double b) { return a < b - kEpsilon; }
}  // namespace

void Dancer::dancerStep() {
    if (pulsing == 1) {
        if (above(scale, pulseMax))
            stepFactor = 1 - factorStep;
        else if (below(scale, pulseMin))
            stepFactor = 1 + factorStep;
        scale *= stepFactor;
    }
    if (inflating == 1) {
        if (above(scale, pulseMax * 1.1)) {
            stepFactor = 1 - 2 * factorStep;
            inflating = 0;
            deflating = 1;
        } else if (below(scale, pulseMin)) {
            stepFactor = 1 + 3 * factorStep;
        }
        scale *= stepFactor;
    } else if (deflating == 1) {
        if (below(scale, pulseMin)) {
            stepFactor = restScale;
            deflating = 0;
            scale = restScale;
        } else {
            scale *= stepFactor;
        }
    }
}

void Dancer::describe(FieldWriter& out) const { out.field("scale", scale); }

}  // namespace kv
