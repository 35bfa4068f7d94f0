// The clue button: locked for 30 s with its countdown, then the popup with
// the level's clue at every use, closed by OK or the back key.
#include "puzzle/clue_hint.h"

#include <gtest/gtest.h>

#include "content/text_case.h"
#include "puzzle/answer_board.h"
#include "puzzle/hint_countdown.h"
#include "support/harness.h"
#include "widgets/effects.h"

namespace kv {
namespace {

TEST(Clue, LockedForThirtySecondsThenEveryReleaseOpensThePopup) {
    test::Harness h(test::HarnessOptions().lang("de"));
    h.toPuzzle();
    ClueButton& clue = *h.find<ClueButton>();
    const ClueCountdown& countdown = *h.find<ClueCountdown>();
    h.tapAt(clue);
    h.frames(5);
    EXPECT_TRUE(countdown.shown);
    h.tapAt(clue);
    h.frames(5);
    EXPECT_FALSE(countdown.shown);
    EXPECT_EQ(h.find<CluePopup>(), nullptr);

    h.frames(seconds(30));
    ASSERT_FALSE(clue.locked);
    for (int use = 0; use < 2; ++use) {
        h.tapAt(clue);
        h.frames(3);
        CluePopup* popup = h.find<CluePopup>();
        ASSERT_NE(popup, nullptr) << use;
        EXPECT_EQ(popup->clue, upperCase(h.content.clues[kGerman][0]));
        EXPECT_EQ(h.state().back.state(), BackState::cluePopup);
        EXPECT_FALSE(h.state().play.gateOpen());
        EXPECT_LT(popup->depth, h.find<Backdrop>()->depth);
        // Tiles do nothing while it is open.
        const auto before = h.all<LetterTile>().size();
        h.tapAt(*h.all<LetterTile>()[0]);
        EXPECT_EQ(h.all<LetterTile>().size(), before);
        if (use == 0) {
            h.tapAt(*h.find<ClueCloseButton>());
            h.frames(2);
        } else {
            h.backKey();
        }
        EXPECT_EQ(h.find<CluePopup>(), nullptr);
        EXPECT_EQ(h.find<ClueCloseButton>(), nullptr);
        EXPECT_EQ(h.find<Backdrop>(), nullptr);
        EXPECT_TRUE(h.state().play.gateOpen());
        EXPECT_EQ(h.state().back.state(), BackState::screen);
    }
    EXPECT_EQ(h.state().play.hintMarks(0)[0], 0);  // reading the clue costs nothing
}

// Counted from the frame the puzzle screen starts in: a press in frame
// 30 s - 1 meets a locked button, a press in frame 30 s opens the clue.
TEST(Clue, TheGateOpensInTheFrameThirtySecondsAfterTheScreenStarts) {
    for (int pressFrame : {seconds(30) - 1, seconds(30)}) {
        test::Harness h;
        h.frames(3);
        h.tap(290, 640);  // Play
        int waited = 0;
        while (!h.find<ClueButton>() && waited++ < 60) h.frames(1);
        ASSERT_NE(h.find<ClueButton>(), nullptr);
        // The screen was built at the end of the last frame; the next is its first.
        h.frames(pressFrame - 1);
        const ClueButton& clue = *h.find<ClueButton>();
        h.press(clue.x, clue.y);
        h.release(clue.x, clue.y);
        h.frames(5);
        const bool opens = pressFrame == seconds(30);
        EXPECT_EQ(h.find<CluePopup>() != nullptr, opens) << "pressed in frame " << pressFrame;
    }
}

TEST(Clue, APressSlidOffBeforeTheReleaseOpensNothing) {
    test::Harness h;
    h.toPuzzle();
    h.frames(seconds(30));
    ClueButton& clue = *h.find<ClueButton>();
    h.press(clue.x, clue.y);
    EXPECT_TRUE(clue.pressed);
    h.move(clue.x + 100, clue.y);
    h.release(clue.x + 100, clue.y);
    h.frames(5);
    EXPECT_EQ(h.find<CluePopup>(), nullptr);
    EXPECT_FALSE(clue.pressed);
}

}  // namespace
}  // namespace kv
