// The dancer step. All comparisons are strict, within a small tolerance so
// that the stepped scales stop exactly where they should.
#include "puzzle/dancer.h"

namespace kv {

namespace {
bool above(double a, double b) { return a > b + kEpsilon; }
bool below(double a, double b) { return a < b - kEpsilon; }
}  // namespace

void Dancer::dancerStep() {
    if (bdance == 1) {
        if (above(scale, scmax))
            dsc = 1 - epsi;
        else if (below(scale, scmin))
            dsc = 1 + epsi;
        scale *= dsc;
    }
    if (binflate == 1) {
        if (above(scale, scmax * 1.1)) {
            dsc = 1 - 2 * epsi;
            binflate = 0;
            bflate = 1;
        } else if (below(scale, scmin)) {
            dsc = 1 + 3 * epsi;
        }
        scale *= dsc;
    } else if (bflate == 1) {
        if (below(scale, scmin)) {
            dsc = sc;
            bflate = 0;
            scale = sc;
        } else {
            scale *= dsc;
        }
    }
}

void Dancer::describe(FieldWriter& out) const { out.field("scale", scale); }

}  // namespace kv
