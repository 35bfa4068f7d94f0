// Reporting an error from the win panel: the dialog, its answers and the ways out.
#include "puzzle/report_dialog.h"

#include <gtest/gtest.h>

#include "core/draw_order.h"
#include "puzzle/replay_button.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/dialog_back_button.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// Checks the report dialog by driving a whole game to a won level and then tapping and pressing
// back as a player would. OnWinPanel's constructor solves the level and waits until the win panel
// is up; openDialog() goes on from there, and expectThreeButtons() states what must hold once the
// dialog is gone, whichever way it was closed. Each test builds its own OnWinPanel, so no game
// state passes from one to the next.
struct OnWinPanel {
    test::Harness h;
    OnWinPanel() {
        h.toPuzzle();
        h.solve();
        h.frames(seconds(1.5) + 2);
    }
    void openDialog() {
        ASSERT_NE(h.find<ReportButton>(), nullptr);
        h.tapAt(*h.find<ReportButton>());
        h.frames(5);
    }
    // The panel's three buttons, each once, at the panel's places.
    void expectThreeButtons() {
        EXPECT_EQ(h.game().count<ReplayButton>(), 1);
        EXPECT_EQ(h.game().count<ReportButton>(), 1);
        EXPECT_EQ(h.game().count<NextButton>(), 1);
        // The count above is an EXPECT and lets the test run on, so a missing button must not be
        // dereferenced here.
        if (h.find<NextButton>()) {
            EXPECT_EQ(h.find<NextButton>()->y, 886);
        }
        for (const char* kind : {"obj_report", "btn_report1", "btn_report2", "btn_report3", "btn_back2"}) {
            bool found = false;
            h.game().each<Element>([&](Element& e) { found |= std::string(e.kind()) == kind; });
            EXPECT_FALSE(found) << kind;
        }
        EXPECT_EQ(h.game().count<Backdrop>(), 0);  // the finished puzzle is no longer dimmed
        EXPECT_EQ(h.state().back.state(), BackState::screen);
    }
};

TEST(ReportDialog, OpensOverThePanelInPlaceOfItsButtons) {
    OnWinPanel w;
    w.openDialog();
    EXPECT_EQ(w.h.state().back.state(), BackState::reportDialog);
    EXPECT_EQ(w.h.game().count<NextButton>(), 0);
    EXPECT_EQ(w.h.game().count<ReplayButton>(), 0);
    EXPECT_EQ(w.h.game().count<ReportButton>(), 0);
    EXPECT_EQ(w.h.game().count<Backdrop>(), 2);  // the win's and the dialog's
    for (auto* b : w.h.all<Backdrop>()) EXPECT_EQ(b->depth, draw_order::kWinDialogDim);
    ASSERT_NE(w.h.find<DialogBackButton>(), nullptr);
    EXPECT_EQ(w.h.find<DialogBackButton>()->depth, draw_order::kWinDialogBack);
    EXPECT_EQ(w.h.find<DialogBackButton>()->y, 708);
    const auto texts = w.h.draw().texts();
    for (const char* t : {"Where is the error?", "On the word", "On the clue", "Other"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST(ReportDialog, EveryReasonSaysThanksOnlineOrAsksForAConnectionAndBringsTheButtonsBack) {
    const double ys[] = {360, 480, 600};
    for (double y : ys)
        for (bool online : {true, false}) {
            OnWinPanel w;
            w.h.device.online = online;
            // saveFile() flushes the store first, so this text already holds the win; a difference
            // further down could come only from the dialog.
            const std::string saved = w.h.saveFile();
            w.openDialog();
            w.h.tap(290, y);
            w.h.frames(5);
            ASSERT_EQ(w.h.messageBoxes().size(), 1u) << y;
            EXPECT_EQ(w.h.messageBoxes()[0],
                      online ? "Thanks for your report. #We will check it and fix it as soon as possible"
                             : "You have to be connected to the internet to report an error");
            w.expectThreeButtons();
            EXPECT_EQ(w.h.saveFile(), saved);
            // The harness hands its own http object to the game by default, so a request sent by
            // the dialog would be recorded here. None is expected, online or offline.
            EXPECT_TRUE(w.h.http.requests.empty());
            // The back key closes the box; play stays closed on the panel, so
            // a second one leaves nothing.
            w.h.backKey();
            EXPECT_TRUE(w.h.messageBoxes().empty());
            w.h.backKey();
            EXPECT_EQ(w.h.game().screen(), "lvl0");
        }
}

TEST(ReportDialog, ClosesByTheBackKeyOrItsOwnBackButtonAndOpensAgain) {
    OnWinPanel w;
    w.openDialog();
    w.h.backKey();
    // backKey() has already run one frame, so the buttons must be back by the second.
    w.h.frames(1);
    w.expectThreeButtons();
    EXPECT_TRUE(w.h.messageBoxes().empty());

    // Opening again also proves that the restored report button works, not just that it exists.
    w.openDialog();
    w.h.tapAt(*w.h.find<DialogBackButton>());
    w.h.frames(3);
    w.expectThreeButtons();
    EXPECT_TRUE(w.h.messageBoxes().empty());
}

TEST(ReportDialog, ItsBackButtonDoesNothingInAnotherBackState) {
    OnWinPanel w;
    w.openDialog();
    // Changes the back state while the dialog stays up. Its button must then ignore the tap: it is
    // still there afterwards and NEXT has not come back.
    w.h.state().back.toScreen();
    w.h.tapAt(*w.h.find<DialogBackButton>());
    w.h.frames(3);
    EXPECT_NE(w.h.find<DialogBackButton>(), nullptr);
    EXPECT_EQ(w.h.game().count<NextButton>(), 0);
}

}  // namespace
}  // namespace kv
