// The standard button pattern and the shared effects.
#include "widgets/standard_button.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_canvas.h"
#include "support/harness.h"
#include "widgets/button_captions.h"
#include "widgets/effects.h"
#include "widgets/next_screen_button.h"

namespace kv {
namespace {

// A button on the 260 x 100 play image: its box is 234 x 90 around (290, 500).
class CountingButton : public StandardButton {
public:
    KV_KIND("CountingButton")
    explicit CountingButton(bool gatedButton = false) {
        // The box is derived from this 260 x 100 image at nine tenths: half sizes 260 * 0.9 / 2 =
        // 117 and 100 * 0.9 / 2 = 45.
        sprite = "spBTN_play";
        gated = gatedLeave = gatedButton;
        // Frames between the release and the action; the tests that compare actedAt with a frame
        // count rely on this 3.
        timerCount = 3;
    }
    int actions = 0;
    // Frame of the latest action, so a test can check when the timer fired as well as how often.
    std::uint64_t actedAt = 0;

protected:
    void action() override {
        ++actions;
        actedAt = game().frameCount();
    }
};

struct ButtonTest : ::testing::Test {
    // Googletest builds a new fixture for each test, so the counts start from zero. The frames run
    // first, so the button joins a game already under way.
    ButtonTest() {
        h.frames(3);
        b = h.game().create<CountingButton>(290, 500);
    }
    test::Harness h;
    CountingButton* b = nullptr;
};

TEST_F(ButtonTest, BoxIsNinetyPercentOfTheImageWithStrictEdges) {
    EXPECT_DOUBLE_EQ(b->hitHalfWidth, 117);
    EXPECT_DOUBLE_EQ(b->hitHalfHeight, 45);
    struct Case {
        // With the centre at (290, 500) the box runs from 173 to 407 and from 455 to 545. The last
        // three points lie exactly on an edge, and an edge is outside.
        double x, y;
        bool counts;
    } cases[] = {{290, 500, true}, {406.9, 544.9, true}, {407, 500, false}, {173, 500, false}, {290, 455, false}};
    for (const auto& c : cases) {
        // A press is ignored while the button is pressed, so each case has to start from the
        // released state and full size.
        b->pressed = false;
        b->scale = 1;
        h.press(c.x, c.y);
        EXPECT_EQ(b->pressed, c.counts) << c.x << "," << c.y;
        h.move(0, 0);  // leave
    }
}

TEST_F(ButtonTest, ActsOnlyAfterAReleaseInsideAndItsTimer) {
    // Sound effects have to be on here, or the release would leave nothing in the list of played
    // sounds.
    h.state().player.setSound(1);
    h.press(290, 500);
    EXPECT_DOUBLE_EQ(b->scale, 0.9);
    h.release(290, 500);
    EXPECT_FALSE(b->pressed);
    EXPECT_DOUBLE_EQ(b->scale, 1);
    EXPECT_EQ(h.audio.played.back(), "sound_button");
    // Read before more frames run, so that the action can be pinned to exactly three frames after
    // the release.
    const auto released = h.game().frameCount();
    h.frames(3);
    EXPECT_EQ(b->actions, 1);
    EXPECT_EQ(b->actedAt, released + 3);
}

TEST_F(ButtonTest, ReleaseInTheImageButOutsideTheBoxKeepsItPressedUntilItActsOrIsLeft) {
    h.press(290, 500);
    // While shrunk to 0.9 the image is 117 wide on each side, so its left edge falls on 290 - 117
    // = 173, the same line as the box's excluded edge.
    h.release(173, 500);  // on the image's left edge: inside the image, outside the strict box
    EXPECT_TRUE(b->pressed);
    EXPECT_DOUBLE_EQ(b->scale, 0.9);
    h.press(290, 500);  // ignored while pressed
    h.release(300, 500);
    h.frames(3);
    EXPECT_EQ(b->actions, 1);
    h.press(290, 500);
    // Leaving cancels the press, so the release that follows has nothing to act on. Five frames
    // outlast the timer of three, so an action started by mistake would show.
    h.move(10, 10);
    EXPECT_FALSE(b->pressed);
    EXPECT_DOUBLE_EQ(b->scale, 1);
    h.release(10, 10);
    h.frames(5);
    EXPECT_EQ(b->actions, 1);
}

TEST_F(ButtonTest, ASecondTapRestartsTheTimerAndActsOnce) {
    h.tap(290, 500);
    h.tap(290, 500);  // two frames later, before the timer fired
    const auto second = h.game().frameCount();
    // Long enough for both timers to fire if the second tap had started another instead of
    // restarting the first.
    h.frames(10);
    EXPECT_EQ(b->actions, 1);
    EXPECT_EQ(b->actedAt, second + 3);
    EXPECT_TRUE(h.audio.played.empty());  // sound effects are off
}

TEST_F(ButtonTest, AGatedButtonPressedAsTheGateClosesStaysShrunk) {
    // At y 300 this button is well clear of the fixture's own, whose box begins below y 455.
    auto* gatedButton = h.game().create<CountingButton>(290, 300, true);
    h.press(290, 300);
    h.state().play.closeGate();
    // With the gate closed neither leaving nor releasing is acted on, so the scale stays at 0.9
    // until the pointer enters and leaves again with the gate open.
    h.move(10, 10);
    h.release(290, 300);
    EXPECT_DOUBLE_EQ(gatedButton->scale, 0.9);
    h.state().play.openGate();
    h.move(290, 300);
    h.move(10, 10);
    EXPECT_DOUBLE_EQ(gatedButton->scale, 1);
    EXPECT_EQ(gatedButton->actions, 0);
}

// The dialog buttons' variant: a fixed box of 54 x 24 around the position,
// and a press inside counts even while already pressed.
class FixedBoxButton : public CountingButton {
public:
    FixedBoxButton() {
        fixedBox = pressAlwaysTaken = true;
        hitHalfWidth = 54;
        hitHalfHeight = 24;
    }
    int presses = 0;

protected:
    void onPressed() override { ++presses; }
};

TEST_F(ButtonTest, FixedBoxVariantTakesEveryPressInsideItsOwnBox) {
    auto* dialog = h.game().create<FixedBoxButton>(290, 300);
    // The inherited play image would give 117, so this shows that the fixed size survives
    // creation.
    EXPECT_EQ(dialog->hitHalfWidth, 54);
    // 343 is 53 from the centre and 323 is 23 below it, each one short of the excluded edge. No
    // release comes between the two presses, yet both count.
    h.press(343, 300);
    h.press(290, 323);
    EXPECT_EQ(dialog->presses, 2);
    h.press(345, 300);  // in the image, outside the box
    EXPECT_EQ(dialog->presses, 2);
}

TEST(Effects, FadeCoversAndBackdrops) {
    test::Harness h;
    h.frames(3);
    auto* in = h.game().create<FadeInCover>(0, 0);
    // The cover holds full alpha for a second, then loses 0.05 a frame: 1 - 19 * 0.05 = 0.05 after
    // nineteen steps, and the twentieth removes it.
    h.frames(seconds(1) - 1);
    EXPECT_EQ(in->alpha, 1);
    h.frames(1);
    EXPECT_NEAR(in->alpha, 0.95, 1e-9);
    h.frames(18);
    EXPECT_NEAR(in->alpha, 0.05, 1e-9);
    h.frames(1);
    EXPECT_EQ(h.game().count<FadeInCover>(), 0);

    auto* out = h.game().create<FadeOutCover>(0, 0);
    h.frames(20);
    EXPECT_NEAR(out->alpha, 1, 1e-9);
    h.frames(5);
    EXPECT_GT(out->alpha, 1);  // no upper bound

    h.game().create<Backdrop>(0, 0);
    h.game().create<Backdrop>(0, 0);
    // Two backdrops exist, so a change that reached just one of them would fail the loop below.
    setBackdropDepth(h.game(), -13);
    for (auto* b : h.all<Backdrop>()) EXPECT_EQ(b->depth, -13);
    h.game().destroyAll<Backdrop>();
    h.frames(1);
    EXPECT_EQ(h.game().count<Backdrop>(), 0);
}

TEST(NextScreenButton, WakesAfterFourTenthsAndActsOnAReleaseWhileShrunk) {
    test::Harness h;
    h.frames(3);
    auto* play = h.game().create<NextScreenButton>(290, 500);
    play->sprite = "spBTN_play";
    h.tap(play->x, play->y);  // too early
    h.frames(5);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    h.frames(seconds(0.4));
    // The press starts away from the button, so the shrinking comes from sliding onto it.
    h.press(10, 10);
    h.move(play->x, play->y);  // slides on while held
    EXPECT_DOUBLE_EQ(play->scale, 0.95);
    h.release(play->x, play->y);
    h.frames(1);
    EXPECT_EQ(h.game().screen(), "lvl0");
}

TEST(Captions, EachStyleAtRestAndPressed) {
    test::Harness h;
    h.frames(3);
    auto* b = h.game().create<CountingButton>(290, 500);
    RecordingCanvas canvas;
    struct Case {
        void (*draw)(Canvas&, const Element&, const std::string&, bool);
        bool pressed;
        std::vector<std::tuple<double, double, double, int, std::uint8_t>> calls;  // x, y, scale, outline, red
    };
    // The panel caption takes its position as separate arguments. This lambda captures nothing, so
    // it converts to the plain function pointer that the table holds.
    auto panel = [](Canvas& c, const Element& e, const std::string& t, bool p) {
        drawPanelCaption(c, e, e.x, e.y, t, p);
    };
    // Expected calls stand in drawing order: a pressed outlined caption is first drawn dark at
    // (+1, +1), then bright at (-1, -1), both at scale 0.9.
    const Case cases[] = {
        {drawOutlinedCaption, false, {{290, 500, 1, 2, 255}}},
        {drawOutlinedCaption, true, {{291, 501, 0.9, 0, 0}, {289, 499, 0.9, 0, 255}}},
        {panel, false, {{290, 500, 1, 2, 255}}},
        {panel, true, {{290, 500, 0.9, 0, 255}}},
        {drawShadowCaption, false, {{288, 498, 1, 0, 0}, {290, 500, 1, 0, 255}}},
        {drawShadowCaption, true, {{288, 498, 0.9, 0, 0}, {290, 500, 0.9, 0, 255}}},
    };
    for (const auto& c : cases) {
        // Drops the calls of the previous case, which would otherwise be counted with this one.
        canvas.clear(kBlack);
        c.draw(canvas, *b, "Go", c.pressed);
        // An ASSERT, as the loop below indexes both lists and must not run when their lengths
        // differ.
        ASSERT_EQ(canvas.calls().size(), c.calls.size());
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            const DrawCall& d = canvas.calls()[i];
            auto [x, y, scale, outline, red] = c.calls[i];
            EXPECT_EQ(d.x, x);
            EXPECT_EQ(d.y, y);
            EXPECT_NEAR(d.style.scale, scale, 1e-9);
            EXPECT_EQ(d.style.outline, outline);
            EXPECT_EQ(d.style.color.r, red);
        }
    }
}

}  // namespace
}  // namespace kv
