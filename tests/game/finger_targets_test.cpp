// Every control a finger presses is at least 72 units each way, on every
// screen and dialog a player meets. The answer slots are left out: they
// shrink to fit a long word into the screen's width.
#include <gtest/gtest.h>

#include <functional>

#include "options/options_panel.h"
#include "puzzle/answer_board.h"
#include "puzzle/clue_hint.h"
#include "puzzle/letter_hints.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/standard_button.h"

namespace kv {
namespace {

// Opens each scene in a game of its own and measures the standard buttons, hint buttons and letter
// tiles that are active and visible, expecting both sides of their bounds to reach this length.
// Most scenes are reached by tapping the controls that lead to them, with frames run in between so
// that the next control is there to be found. One lambda measures all three kinds and counts them,
// so a scene in which nothing could be measured fails instead of passing unnoticed.
constexpr double kFinger = 72;

// The three scenes that follow a solved puzzle share this wait of one and a half seconds and two
// frames; without it the panel's buttons might not be there to find.
void win(test::Harness& h) {
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 2);
}

TEST(FingerTargets, EveryControlOnEveryScreenAndDialogIsAtLeastAFingerWide) {
    const struct {
        const char* scene;
        std::function<void(test::Harness&)> open;
    } scenes[] = {
        {"home", [](test::Harness& h) { h.frames(3); }},
        {"options",
         [](test::Harness& h) {
             h.frames(3);
             h.tapAt(*h.find<OptionsGear>());
             h.frames(2);
         }},
        {"language grid",
         [](test::Harness& h) {
             h.frames(3);
             h.tapAt(*h.find<OptionsGear>());
             h.frames(2);
             h.tapAt(*h.find<LanguagesEntry>());
             h.frames(6);
         }},
        {"puzzle", [](test::Harness& h) { h.toPuzzle(); }},
        {"credits dialog",
         [](test::Harness& h) {
             h.toPuzzle();
             h.tapAt(*h.find<PaidHintButton>());
             h.frames(2);
         }},
        {"clue",
         [](test::Harness& h) {
             h.toPuzzle();
             h.frames(seconds(30));
             h.tapAt(*h.find<ClueButton>());
             h.frames(3);
         }},
        {"win panel",
         [](test::Harness& h) {
             h.toPuzzle();
             win(h);
         }},
        {"report dialog",
         [](test::Harness& h) {
             h.toPuzzle();
             win(h);
             h.tapAt(*h.find<ReportButton>());
             h.frames(5);
         }},
        {"replay grid",
         [](test::Harness& h) {
             h.toPuzzle();
             win(h);
             h.tapAt(*h.find<ReplayButton>());
             h.frames(5);
         }},
    };
    for (const auto& scene : scenes) {
        test::Harness h;
        scene.open(h);
        int controls = 0;
        auto check = [&](const Element& e) {
            // Controls that are inactive or hidden are left out of the count as well, so they
            // cannot make an otherwise empty scene pass.
            if (!e.active || !e.visible) return;
            ++controls;
            const Rect r = e.bounds();
            // Exactly 72 passes: bounds from x 10 to 82 are wide enough, while 10 to 81 give 71
            // and fail.
            EXPECT_GE(r.x2 - r.x1, kFinger) << scene.scene << ": " << e.kind();
            EXPECT_GE(r.y2 - r.y1, kFinger) << scene.scene << ": " << e.kind();
        };
        h.game().each<StandardButton>([&](StandardButton& b) { check(b); });
        h.game().each<HintButton>([&](HintButton& b) { check(b); });
        h.game().each<LetterTile>([&](LetterTile& t) { check(t); });
        EXPECT_GT(controls, 0) << scene.scene;
    }
}

}  // namespace
}  // namespace kv
