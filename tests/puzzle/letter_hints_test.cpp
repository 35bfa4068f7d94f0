// Letter hints: what a revealed letter does to the slots and tiles, the free
// hint's growing cool-down and countdown, the paid hint and the credits
// dialog, the attention pulse, and the prize a revealed letter costs.
#include "puzzle/letter_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "puzzle/answer_board.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/hint_balloon.h"
#include "puzzle/hint_countdown.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/back_button.h"
#include "widgets/effects.h"

namespace kv {
namespace {

test::HarnessOptions withWord(const std::string& word, std::string saved = "") {
    return test::HarnessOptions().saved(std::move(saved)).edit([word](ContentData& c) { c.words[kEnglish][0] = word; });
}

int tilesWith(test::Harness& h, const std::string& letter) {
    int n = 0;
    for (LetterTile* t : h.all<LetterTile>()) n += t->letter == letter;
    return n;
}

TEST(LetterHint, AWrongLetterInTheChosenSlotGoesBackWhereItsTileStood) {
    test::Harness h;  // level 1: SUN
    h.toPuzzle();
    ASSERT_TRUE(h.tapTile("S"));
    ASSERT_TRUE(h.tapTile("U"));
    LetterTile* wrong = nullptr;
    for (LetterTile* t : h.all<LetterTile>())
        if (t->letter != "N") wrong = t;
    const std::string wrongLetter = wrong->letter;
    const double wx = wrong->x, wy = wrong->y;
    h.tapAt(*wrong);
    const int nTiles = tilesWith(h, "N"), wrongTiles = tilesWith(h, wrongLetter);

    // The only slot left to reveal is the third.
    EXPECT_EQ(revealLetter(h.game()), std::optional<std::string>("N"));
    AnswerSlot& third = *h.slots()[2];
    EXPECT_EQ(third.placedLetter, "N");
    EXPECT_TRUE(third.revealed);
    EXPECT_EQ(h.state().play.hintMarks(0)[2], 1);
    EXPECT_EQ(tilesWith(h, "N"), nTiles - 1);
    EXPECT_EQ(tilesWith(h, wrongLetter), wrongTiles + 1);
    bool back = false;
    for (LetterTile* t : h.all<LetterTile>()) back |= t->letter == wrongLetter && t->x == wx && t->y == wy;
    EXPECT_TRUE(back);
    EXPECT_FALSE(h.state().play.gateOpen());  // the hint completed the row
    EXPECT_EQ(revealLetter(h.game()), std::nullopt);
}

// Whatever the random draw, a letter already in its right slot is never the
// one revealed: with one slot left open, the hint fills it and solves the row.
TEST(LetterHint, NeverPicksASlotThatAlreadyHoldsItsRightLetter) {
    // Letters no English filler carries, so the open slot can take a filler.
    const std::vector<std::string> word{"Ñ", "Ü", "Ñ", "Ü", "Ñ", "Ü", "Ñ", "Ü"};
    const std::string spelt = "ÑÜÑÜÑÜÑÜ";
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        for (std::size_t open : {0u, 3u, 7u}) {
            test::HarnessOptions options = withWord(spelt);
            options.seed = seed;
            test::Harness h(options);
            h.toPuzzle();
            // Every slot but one gets its right letter; that one a filler, taken back.
            for (std::size_t i = 0; i < word.size(); ++i) {
                LetterTile* tile = nullptr;
                for (LetterTile* t : h.all<LetterTile>())
                    if (!tile && (i == open ? t->letter != "Ñ" && t->letter != "Ü" : t->letter == word[i])) tile = t;
                ASSERT_NE(tile, nullptr);
                h.tapAt(*tile);
            }
            h.tapAt(*h.slots()[open]);
            ASSERT_EQ(h.slots()[open]->placedLetter, "");
            FreeHintButton& free = *h.find<FreeHintButton>();
            h.frames(free.cooldown);
            h.tapAt(free);
            EXPECT_TRUE(h.slots()[open]->revealed) << "seed " << seed << ", open slot " << open;
            EXPECT_EQ(h.row(), spelt) << "seed " << seed << ", open slot " << open;
        }
}

TEST(LetterHint, ALetterOnNoTileIsTakenFromEverySlotHoldingItWrongly) {
    // Letters no English filler carries, so the grid holds two of each.
    test::Harness h(withWord("ÑÜÑÜ"));
    h.toPuzzle();
    for (const char* letter : {"Ü", "Ñ", "Ü", "Ñ"}) ASSERT_TRUE(h.tapTile(letter));  // every slot wrong
    ASSERT_EQ(tilesWith(h, "Ñ") + tilesWith(h, "Ü"), 0);
    const std::string revealed = *revealLetter(h.game());
    const std::string other = revealed == "Ñ" ? "Ü" : "Ñ";
    int revealedSlots = 0, emptied = 0, wrongLeft = 0;
    for (AnswerSlot* s : h.slots()) {
        revealedSlots += s->revealed;
        emptied += s->placedLetter.empty();
        wrongLeft += !s->revealed && s->placedLetter == revealed;
    }
    EXPECT_EQ(revealedSlots, 1);
    EXPECT_EQ(emptied, 2);  // both slots that held the letter wrongly
    EXPECT_EQ(wrongLeft, 0);
    EXPECT_EQ(tilesWith(h, revealed), 0);  // the taken letters do not come back
    EXPECT_EQ(tilesWith(h, other), 1);     // the revealed slot's wrong letter does
}

TEST(FreeHint, CoolDownGrowsByTenSecondsAUseAndItsCountdownShowsSecondsWithinTheMinute) {
    test::Harness h(withWord("ABCDEFGHIJKL"));
    h.toPuzzle();
    FreeHintButton& free = *h.find<FreeHintButton>();
    for (int use = 1; use <= 6; ++use) {
        h.frames(free.cooldown);
        ASSERT_FALSE(free.locked) << use;
        h.tapAt(free);
        EXPECT_EQ(free.cooldown, seconds(10 + 10 * use)) << use;
        EXPECT_TRUE(free.locked);
    }
    const Countdown& countdown = *h.find<FreeHintCountdown>();
    EXPECT_EQ(countdown.digits(), "09");  // 70 s: the minute is not shown
    h.frames(seconds(10));
    EXPECT_EQ(countdown.digits(), "59");
    int revealed = 0;
    for (AnswerSlot* s : h.slots()) revealed += s->revealed;
    EXPECT_EQ(revealed, 6);
}

TEST(FreeHint, ATapWhileLockedShowsOrHidesTheCountdownWhichHidesWhilePlayIsClosed) {
    test::Harness h;
    h.toPuzzle();
    auto drawsTimer = [&] {
        for (const DrawCall& c : h.draw().calls())
            if (c.type == DrawCall::Image && c.image.sprite == "spr_timer") return true;
        return false;
    };
    EXPECT_FALSE(drawsTimer());
    h.tapAt(*h.find<FreeHintButton>());
    EXPECT_TRUE(drawsTimer());
    h.state().play.closeGate();
    EXPECT_FALSE(drawsTimer());
    h.state().play.openGate();
    h.tapAt(*h.find<FreeHintButton>());
    EXPECT_FALSE(drawsTimer());
    EXPECT_FALSE(h.slots()[0]->revealed || h.slots()[1]->revealed || h.slots()[2]->revealed);  // locked: no letter
}

TEST(FreeHint, TwoRevealedLettersCostThirtyTwoOfThePrize) {
    test::Harness h(withWord("SUN", "[SAVE]\nscore=100\n"));
    h.toPuzzle();
    FreeHintButton& free = *h.find<FreeHintButton>();
    for (int use = 0; use < 2; ++use) {
        h.frames(free.cooldown);
        h.tapAt(free);
    }
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 2 + 2 * (168 / 5 + 1));
    EXPECT_EQ(h.state().progress.prize(), 168);
    EXPECT_EQ(h.find<PrizeCounter>()->shown, 168);
    EXPECT_EQ(h.state().progress.score(), 268);
}

TEST(PaidHint, TheLastCreditIsSpentAndSavedThenTheCreditsDialogOpens) {
    test::Harness h(test::HarnessOptions().saved("[GLOBALES]\ncredits=1\n"));
    h.toPuzzle();
    PaidHintButton& paid = *h.find<PaidHintButton>();
    h.tapAt(paid);
    EXPECT_EQ(h.state().progress.credits(), 0);
    EXPECT_EQ(h.state().play.hintRefund(), 16);
    EXPECT_NE(h.saveFile().find("credits=0"), std::string::npos);
    const auto& marks = h.state().play.hintMarks(0);
    EXPECT_EQ(marks[0] + marks[1] + marks[2], 1);
    EXPECT_EQ(h.find<CreditsDialogPanel>(), nullptr);

    h.tapAt(paid);
    ASSERT_NE(h.find<CreditsDialogPanel>(), nullptr);
    EXPECT_EQ(h.state().play.question(), CreditsQuestion::noCreditLeft);
    EXPECT_EQ(h.state().back.state(), BackState::creditsDialog);
    EXPECT_FALSE(h.state().play.gateOpen());
    EXPECT_EQ(h.state().progress.credits(), 0);

    // Yes can offer no video: it says so, and the dialog stays.
    h.tapAt(*h.find<CreditsYesButton>());
    h.frames(12);
    EXPECT_EQ(h.state().play.question(), CreditsQuestion::noVideo);
    ASSERT_NE(h.find<CreditsDialogPanel>(), nullptr);
    h.tapAt(*h.find<CreditsNoButton>());
    h.frames(9);
    EXPECT_NE(h.find<CreditsDialogPanel>(), nullptr);  // No closes 10 frames after its release
    h.frames(1);
    EXPECT_EQ(h.find<CreditsDialogPanel>(), nullptr);
    EXPECT_EQ(h.find<Backdrop>(), nullptr);
    EXPECT_EQ(h.state().back.state(), BackState::screen);
    EXPECT_TRUE(h.state().play.gateOpen());

    // The back key closes it too.
    h.tapAt(paid);
    ASSERT_NE(h.find<CreditsDialogPanel>(), nullptr);
    h.backKey();
    EXPECT_EQ(h.find<CreditsDialogPanel>(), nullptr);
    EXPECT_TRUE(h.state().play.gateOpen());
    EXPECT_EQ(h.state().back.state(), BackState::screen);
}

TEST(PaidHint, BoughtLettersStayAfterLeavingButTheRefundDoesNot) {
    test::Harness h(withWord("ABCDEFGHIJKL", "[GLOBALES]\ncredits=2\n"));
    h.toPuzzle();
    h.tapAt(*h.find<PaidHintButton>());
    h.frames(1);
    h.tapAt(*h.find<PaidHintButton>());
    EXPECT_EQ(h.state().play.hintRefund(), 32);
    h.tapAt(*h.find<BackButton>());
    h.frames(4);
    ASSERT_EQ(h.game().screen(), "lvlMap");
    h.tap(290, 640);
    h.frames(20 + 45);
    ASSERT_EQ(h.game().screen(), "lvl0");
    int revealed = 0;
    for (AnswerSlot* s : h.slots()) revealed += s->revealed;
    EXPECT_EQ(revealed, 2);
    EXPECT_EQ(h.all<LetterTile>().size(), 10u);
    EXPECT_EQ(h.state().play.hintRefund(), 0);
    EXPECT_EQ(prizeFor(h.state()), 168);
}

TEST(AttentionPulse, ADoubleBeatTakesEightFramesAndComesBackTenSecondsAfterTheLastPress) {
    test::Harness h;
    h.toPuzzle();
    PaidHintButton& paid = *h.find<PaidHintButton>();
    // Wait for the first beat, 10 s after set-up.
    int waited = 0;
    while (paid.scale == 1 && waited++ < seconds(10)) h.frames(1);
    std::vector<double> beat{paid.scale};
    for (int i = 0; i < 9; ++i) {
        h.frames(1);
        beat.push_back(paid.scale);
    }
    const std::vector<double> expected{1.06, 1.12, 1.06, 1, 1.06, 1.12, 1.06, 1, 1, 1};
    ASSERT_EQ(beat.size(), expected.size());
    for (std::size_t i = 0; i < beat.size(); ++i) EXPECT_NEAR(beat[i], expected[i], 1e-9) << i;
    // A press anywhere puts the next beat 10 s after it.
    h.tap(290, 1000);
    h.frames(seconds(10) - 2);  // the tap took two frames
    EXPECT_EQ(paid.scale, 1);
    h.frames(1);
    EXPECT_NEAR(paid.scale, 1.06, 1e-9);
}

TEST(HintBalloon, PointsAtTheFreeHintInTheFirstChapterOnlyAndGoesAtATapOrAUse) {
    {
        test::Harness h;
        h.toPuzzle();
        h.frames(seconds(10));
        HintBalloon* balloon = h.find<HintBalloon>();
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->message, "Stuck?#Free letter!");
        const Rect r = balloon->bounds();
        h.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        h.frames(30);
        EXPECT_EQ(h.find<HintBalloon>(), nullptr);
    }
    {
        test::Harness h;  // a dialog closes play, and the balloon goes
        h.toPuzzle();
        h.frames(seconds(10));
        ASSERT_NE(h.find<HintBalloon>(), nullptr);
        h.tapAt(*h.find<PaidHintButton>());
        h.frames(10);
        EXPECT_EQ(h.find<HintBalloon>(), nullptr);
    }
    {
        test::Harness h;  // the hint it points at is taken, and it has done its job
        h.toPuzzle();
        h.frames(seconds(10));
        ASSERT_NE(h.find<HintBalloon>(), nullptr);
        ASSERT_TRUE(revealLetter(h.game()));
        h.frames(10);
        EXPECT_EQ(h.find<HintBalloon>(), nullptr);
    }
    test::Harness later(test::HarnessOptions().saved("[SAVE]\nCAT1=10\n"));
    later.toPuzzle();
    later.frames(seconds(10));
    EXPECT_EQ(later.find<HintBalloon>(), nullptr);
}

}  // namespace
}  // namespace kv
