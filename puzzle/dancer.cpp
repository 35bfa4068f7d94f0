// The dancer step. All comparisons are strict, within a small tolerance so
// that the stepped scales stop exactly where they should.
#include "puzzle/dancer.h"

namespace kv {

namespace {
bool above(double a, double b) { return a > b + kEpsilon; }
bool below(double a, double b) { return a < b - kEpsilon; }
}  // namespace

void Dancer::dancerStep() {
    if (pulsing) {
        if (above(scale, pulseMax))
            scaleFactor = 1 - factorIncrement;
        else if (below(scale, pulseMin))
            scaleFactor = 1 + factorIncrement;
        scale *= scaleFactor;
    }
    if (inflating) {
        if (above(scale, pulseMax * 1.1)) {
            scaleFactor = 1 - 2 * factorIncrement;
            inflating = false;
            deflating = true;
        } else if (below(scale, pulseMin)) {
            scaleFactor = 1 + 3 * factorIncrement;
        }
        scale *= scaleFactor;
    } else if (deflating) {
        if (below(scale, pulseMin)) {
            scaleFactor = restScale;
            deflating = false;
            scale = restScale;
        } else {
            scale *= scaleFactor;
        }
    }
}

void Dancer::describe(FieldWriter& out) const { out.field("scale", scale); }

}  // namespace kv
