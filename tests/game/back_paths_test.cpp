// The back paths: what the back key, the on-screen back button and a
// dialog's back button do in each back state.
#include <gtest/gtest.h>

#include <functional>

#include "game/back_key.h"
#include "options/options_panel.h"
#include "outreach/review_prompt.h"
#include "puzzle/clue_hint.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/letter_hints.h"
#include "puzzle/level_pictures.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_panel.h"
#include "replay/language_buttons.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/back_button.h"
#include "widgets/dialog_back_button.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// Runs each row of the table with each of the three paths, in a new game every time, and checks
// that a path closes what the row opened only when the row allows it. The paths are separate bits,
// so a row can name the ones that act as a single number. A row opens its scene through the
// harness, is asked whether that scene is still there, and then has its path run. A path that acts
// is followed by the row's own checks on what was given back; one that does not must leave both
// the scene and the back state as they were.
enum Path { kBackKey = 1, kScreenBack = 2, kDialogBack = 4 };

// Runs one and a half seconds of frames and two more after the solve, so that what follows a win
// is there for the caller. An ASSERT in a helper returns from the helper only: after a failed
// solve the calling scene still goes on.
void win(test::Harness& h) {
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 2);
}

// One row of the table. isOpen has to hold right after open and is asked again once the path has
// run. after is called only for a path that is in acting, so a row that lets nothing act has no
// use for it.
struct Case {
    BackState state;
    std::function<void(test::Harness&)> open;
    std::function<bool(test::Harness&)> isOpen;  // what the state stands for is still there
    int acting;                                  // the paths that close it
    std::function<void(test::Harness&, Path)> after = nullptr;
};

TEST(BackPaths, EachStateAnswersOnlyThePathsItsTableGives) {
    // The first row has nothing to close: its isOpen asks whether the map is the current screen,
    // and with acting 0 all three paths must leave it there.
    const Case cases[] = {
        {BackState::none, [](test::Harness& h) { h.frames(3); },
         [](test::Harness& h) { return h.game().screen() == "lvlMap"; }, 0},
        {BackState::screen, [](test::Harness& h) { h.toPuzzle(); },
         [](test::Harness& h) { return h.game().screen() == "lvl0"; }, kBackKey | kScreenBack,
         [](test::Harness& h, Path) {
             EXPECT_EQ(h.game().screen(), "lvlMap");
             EXPECT_EQ(h.state().back.state(), BackState::none);
         }},
        {BackState::enlargedPicture,
         [](test::Harness& h) {
             h.toPuzzle();
             h.tapAt(*findLevelPicture(h.game(), 0));
             h.frames(5);
         },
         [](test::Harness& h) { return h.find<EnlargedPicture>() != nullptr; }, kBackKey,
         [](test::Harness& h, Path) {
             // Removing the enlargement is not enough: the small picture has to show again, and
             // play must no longer count a picture as open.
             EXPECT_TRUE(findLevelPicture(h.game(), 0)->visible);
             EXPECT_FALSE(h.state().play.pictureOpen());
         }},
        {BackState::optionsOverPuzzle,
         [](test::Harness& h) {
             h.toPuzzle();
             h.tapAt(*h.find<OptionsGear>());
             h.frames(2);
         },
         [](test::Harness& h) { return h.find<OptionsPanelPlate>() != nullptr; }, kBackKey,
         [](test::Harness& h, Path) {
             // The gate that the panel closed must be open again, and the state must be back at
             // screen, from which the next back key leaves the puzzle.
             EXPECT_TRUE(h.state().play.gateOpen());
             EXPECT_EQ(h.state().back.state(), BackState::screen);
         }},
        {BackState::creditsDialog,
         [](test::Harness& h) {
             h.toPuzzle();
             h.tapAt(*h.find<PaidHintButton>());
         },
         [](test::Harness& h) { return h.find<CreditsDialogPanel>() != nullptr; }, kBackKey},
        {BackState::cluePopup,
         [](test::Harness& h) {
             h.toPuzzle();
             h.frames(seconds(30));
             h.tapAt(*h.find<ClueButton>());
             h.frames(3);
         },
         [](test::Harness& h) { return h.find<CluePopup>() != nullptr; }, kBackKey},
        {BackState::reportDialog,
         [](test::Harness& h) {
             h.toPuzzle();
             win(h);
             h.tapAt(*h.find<ReportButton>());
             h.frames(5);
         },
         [](test::Harness& h) { return h.find<ReportDialogPanel>() != nullptr; }, kBackKey | kDialogBack,
         [](test::Harness& h, Path) {
             // A count of exactly one fails both when the win panel's buttons did not come back
             // and when they were built twice.
             EXPECT_EQ(h.game().count<ReplayButton>(), 1);
             EXPECT_EQ(h.game().count<ReportButton>(), 1);
             ASSERT_NE(h.find<NextButton>(), nullptr);
             EXPECT_EQ(h.find<NextButton>()->y, 886);
             // The dialog's back button has to go with the dialog, whichever of the two acting
             // paths closed it.
             EXPECT_EQ(h.find<DialogBackButton>(), nullptr);
             EXPECT_EQ(h.state().back.state(), BackState::screen);
         }},
        {BackState::replayGrid,
         [](test::Harness& h) {
             h.toPuzzle();
             win(h);
             h.tapAt(*h.find<ReplayButton>());
             h.frames(5);
         },
         [](test::Harness& h) { return h.find<LanguageButton>() != nullptr; }, kBackKey | kDialogBack,
         [](test::Harness& h, Path p) {
             // The two paths leave the backdrop at different depths, -13 after the back key and
             // -10 after the dialog's button. This is the one check that depends on the path, and
             // the reason why after is given it.
             EXPECT_EQ(h.find<Backdrop>()->depth, p == kBackKey ? -13 : -10);
             EXPECT_EQ(h.find<NextButton>()->y, 886);
             EXPECT_NE(h.find<ReplayButton>(), nullptr);
             EXPECT_EQ(h.find<DialogBackButton>(), nullptr);
             EXPECT_EQ(h.state().back.state(), BackState::screen);
         }},
        {BackState::optionsOverHome,
         [](test::Harness& h) {
             h.frames(3);
             h.tapAt(*h.find<OptionsGear>());
             h.frames(2);
         },
         [](test::Harness& h) { return h.find<OptionsPanelPlate>() != nullptr; }, kBackKey,
         [](test::Harness& h, Path) { EXPECT_EQ(h.state().back.state(), BackState::none); }},
        {BackState::reviewPrompt,
         [](test::Harness& h) {
             h.toPuzzle();
             // The value has to be 10 before the win runs. The row then expects the prompt to be
             // open, and closing it to leave 1 both in memory and in the save file.
             h.state().progress.setReview(10);
             win(h);
         },
         [](test::Harness& h) { return h.find<ReviewPrompt>() != nullptr; }, kBackKey,
         [](test::Harness& h, Path) {
             EXPECT_EQ(h.state().progress.review(), 1);
             EXPECT_NE(h.saveFile().find("review=1"), std::string::npos);
             EXPECT_EQ(h.find<RatingStar>(), nullptr);
             EXPECT_EQ(h.state().back.state(), BackState::none);
             // Five frames have already run since the back key, so these ten make fifteen, by
             // which time the next button must be there.
             h.frames(15 - 5);
             EXPECT_NE(h.find<NextButton>(), nullptr);
         }},
    };
    for (const Case& c : cases)
        for (Path path : {kBackKey, kScreenBack, kDialogBack}) {
            // A path that closes the scene would leave the next path nothing to close, so no game
            // is shared between them.
            test::Harness h;
            c.open(h);
            // Stops the whole test when a scene did not open, since the checks after the path
            // would then prove nothing.
            ASSERT_EQ(h.state().back.state(), c.state);
            ASSERT_TRUE(c.isOpen(h)) << static_cast<int>(c.state);
            switch (path) {
                case kBackKey:
                    h.backKey();
                    break;
                // The buttons read the state when their timer fires; a tap
                // would also be a release or a hold outside what is open.
                case kScreenBack:
                    h.find<BackButton>()->startTimer(StandardButton::kActionTimer, 1);
                    break;
                case kDialogBack:
                    // A scene without a dialog back button is given one, so that this path can be
                    // tried in each row and shown to do nothing where the row leaves it out.
                    if (!h.find<DialogBackButton>()) h.game().create<DialogBackButton>(290, 1000);
                    h.find<DialogBackButton>()->startTimer(StandardButton::kActionTimer, 1);
                    break;
            }
            h.frames(5);
            // For the report dialog acting is 1 | 4 = 5: 5 & 1 and 5 & 4 are not zero, so the back
            // key and the dialog's button must close it, while 5 & 2 is 0 and the screen's button
            // must not.
            const bool acts = (c.acting & path) != 0;
            EXPECT_EQ(c.isOpen(h), !acts) << "state " << static_cast<int>(c.state) << ", path " << path;
            if (acts && c.after) {
                c.after(h, path);
            } else if (!acts) {
                EXPECT_EQ(h.state().back.state(), c.state)
                    << "state " << static_cast<int>(c.state) << ", path " << path;
            }
        }
}

}  // namespace
}  // namespace kv
