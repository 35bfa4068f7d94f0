// The dancer animation, frame by frame, for both sets of values.
#include "puzzle/dancer.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

// Each test here drives a dancer through this loop. The scale is read after the step, so out[i] is
// the scale at the end of frame i + 1.
std::vector<double> run(Dancer& d, int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
        d.dancerStep();
        out.push_back(d.scale);
    }
    return out;
}

// want may cover just the first frames of got. The tolerance is half a unit of the fourth decimal,
// the precision the values are written in.
void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_GE(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 5e-5) << "frame " << i + 1;
}

TEST(Dancer, SettlingValuesInflateAndReturnExactlyToTheRestScale) {
    SettlingDancer one;
    one.inflate();
    auto s = run(one, 8);
    // Up by 5% a frame, down by 6% (1.1576 * 0.94 = 1.0882); the frame after the scale drops below
    // 1 restores the rest scale.
    expectNear(s, {1.05, 1.1025, 1.1576, 1.0882, 1.0229, 0.9615, 1, 1});
    EXPECT_EQ(s[6], 1.0);

    SettlingDancer slot;  // an answer slot of a long word rests at 0.8
    slot.restScale = slot.scale = 0.8;
    slot.inflate();
    s = run(slot, 8);
    // Growth is 9% here (0.8 * 1.09 = 0.872), but the fall still ends below 1, not below 0.8:
    // 0.9978 is followed by 0.8.
    expectNear(s, {0.872, 0.9505, 1.0360, 1.1293, 1.0615, 0.9978, 0.8, 0.8});
    EXPECT_EQ(s[6], 0.8);
    EXPECT_FALSE(slot.inflating || slot.deflating);
}

TEST(Dancer, PulsingValuesSwingWithAHalfPeriodOf34Frames) {
    Dancer d;
    auto s = run(d, 120);
    expectNear(s, {1.05, 1.1025});
    EXPECT_NEAR(s[51], 0.9487, 5e-5);  // frame 52: first below 0.95
    EXPECT_GT(s[50], 0.95);
    EXPECT_NEAR(s[85], 1.0504, 5e-5);  // frame 86: first above 1.05
    EXPECT_LT(s[84], 1.05);
    EXPECT_LT(s[119], 0.95);  // 34 frames later below again
    EXPECT_GT(s[118], 0.95);
}

TEST(Dancer, PulseOffInflationFallsSlowlyThenSnapsBack) {
    Dancer d;
    d.pulsing = false;
    d.inflate();
    auto s = run(d, 38);
    expectNear(s, {1.05, 1.1025, 1.1576});
    EXPECT_NEAR(s[35], 0.9491, 5e-5);
    EXPECT_EQ(s[36], 1.0);
    EXPECT_EQ(s[37], 1.0);
}

TEST(Dancer, InflationOnAPulsingElementNeverSettles) {
    Dancer d;
    d.inflate();
    run(d, 300);
    EXPECT_TRUE(d.inflating);
}

}  // namespace
}  // namespace kv
