// The chapter card on the home, puzzle and chapter screens.
#include "puzzle/chapter_card.h"

#include <gtest/gtest.h>

#include "core/draw_order.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_celebration.h"
#include "puzzle/level_pictures.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// The word and clue lists of each language are filled up to kLevels entries, so that any counter
// has a level to open, even beyond the shipped words. Entries already there are kept.
test::HarnessOptions atCounter(int L) {
    return test::HarnessOptions().saved("[SAVE]\nCAT1=" + std::to_string(L) + "\n").edit([](ContentData& c) {
        for (auto& w : c.words) w.resize(kLevels, "word");
        for (auto& w : c.clues) w.resize(kLevels, "Clue");
    });
}

// The whole text has to match, so looking for "1" finds a number drawn by itself and not one
// inside a longer label.
bool drawn(test::Harness& h, const std::string& text) {
    const auto texts = h.draw().texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ChapterCard, NumbersFollowTheLevelCounter) {
    // Ten levels make a chapter and both numbers start at 1. So 9 gives 9 / 10 + 1 = 1 and 9 % 10
    // + 1 = 10, while 10 opens chapter 2 at level 1.
    struct Case {
        int L, chapter, level;
    } cases[] = {{0, 1, 1}, {9, 1, 10}, {10, 2, 1}, {399, 40, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(chapterOf(c.L), c.chapter) << c.L;
        EXPECT_EQ(levelInChapter(c.L), c.level) << c.L;
        test::Harness h(atCounter(c.L));
        h.frames(3);
        EXPECT_TRUE(drawn(h, "Chapter:"));
        EXPECT_TRUE(drawn(h, std::to_string(c.chapter))) << c.L;
        EXPECT_TRUE(drawn(h, std::to_string(c.level))) << c.L;
        EXPECT_TRUE(drawn(h, "Play"));
    }
}

// The marks of the chapter's ten levels, in order, as the card draws them.
std::vector<int> marks(test::Harness& h) {
    std::vector<int> out;
    for (const DrawCall& c : h.draw().calls())
        if (c.type == DrawCall::Image && c.image.sprite == "chapter_mark") out.push_back(c.image.frame);
    return out;
}

TEST(ChapterCard, MarksTheChaptersSolvedLevelsAndTheNextOne) {
    // The marks cover the current chapter only. Counter 13 lies in levels 10 to 19, so three are
    // done, the fourth is next and six are to do. At 399 the last mark is still next, because the
    // counter holds the levels solved, not the level reached.
    const struct {
        int L;
        std::vector<int> shown;
    } cases[] = {
        {0,
         {kMarkNext, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo,
          kMarkTodo}},
        {13,
         {kMarkDone, kMarkDone, kMarkDone, kMarkNext, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo, kMarkTodo,
          kMarkTodo}},
        {399,
         {kMarkDone, kMarkDone, kMarkDone, kMarkDone, kMarkDone, kMarkDone, kMarkDone, kMarkDone, kMarkDone,
          kMarkNext}},
        {400, {}},  // every level solved: no chapter to mark
    };
    for (const auto& c : cases) {
        test::Harness h(atCounter(c.L));
        h.frames(3);
        EXPECT_EQ(marks(h), c.shown) << c.L;
    }
}

// Once the opening card lets play go, the cover that still hides the board
// goes on showing the card, so the level never opens on a blank sheet.
TEST(ChapterCard, TheLevelsCoverShowsItsCardUntilTheBoardShows) {
    test::Harness h(atCounter(13));
    h.frames(3);
    h.game().gotoScreen(Screen::puzzle);
    // One frame builds the screen and 46 go just past the hold of 45. The card's own text is gone
    // by then, so the words found below can only come from the cover.
    h.frames(1 + 46);
    ASSERT_EQ(h.find<ChapterCardText>(), nullptr);
    ASSERT_NE(h.find<FadeInCover>(), nullptr);
    EXPECT_TRUE(drawn(h, "Chapter:"));
    // Counter 13 is chapter 13 / 10 + 1 = 2, level 13 % 10 + 1 = 4.
    EXPECT_TRUE(drawn(h, "2"));
    EXPECT_TRUE(drawn(h, "4"));
    EXPECT_EQ(marks(h).size(), 10u);
    h.frames(40);  // the cover has faded, and the card with it
    EXPECT_EQ(h.find<FadeInCover>(), nullptr);
    EXPECT_FALSE(drawn(h, "Chapter:"));
}

TEST(ChapterCard, AllSolvedShowsTheCompletedGameAndPlayLeadsToMoreGames) {
    test::Harness h(atCounter(400));
    h.frames(3);
    EXPECT_TRUE(drawn(h, "Game\nCompleted"));
    EXPECT_FALSE(drawn(h, "Chapter:"));
    EXPECT_TRUE(drawn(h, "More Games"));
    h.tap(290, 640);
    // Leaving takes 20 frames, so the old screen must still be there after 19.
    h.frames(19);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    h.frames(1);
    EXPECT_EQ(h.game().screen(), "rMoreGames");
}

TEST(ChapterCard, PlayShrinksTheCardBehindAFadeAndOpensThePuzzle) {
    test::Harness h;
    h.frames(3);
    auto* card = h.find<ChapterCard>();
    h.press(290, 640);
    h.move(10, 10);  // slid off: nothing
    h.release(10, 10);
    // Longer than the 20 frames a real start takes, so a press wrongly accepted would have changed
    // the screen by now.
    h.frames(25);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    h.tap(290, 640);
    // Depths are checked straight after the tap: the card and its text move to layers of their own
    // for the leaving animation at the same moment as the cover appears.
    EXPECT_EQ(h.find<FadeOutCover>()->depth, draw_order::kFadeOut);
    EXPECT_EQ(card->depth, draw_order::kLeavingCard);
    EXPECT_EQ(h.find<ChapterCardText>()->depth, draw_order::kLeavingCardText);
    h.frames(18);  // the shrink began in the frame of the release
    // Counting the step in the frame of the release, 19 steps of 0.01 have been taken: 1 - 0.19 =
    // 0.81. The twentieth reaches 0.8, and one frame later the screen changes. The steps add up
    // rounding errors, hence the tolerance.
    EXPECT_NEAR(card->scale, 0.81, 1e-9);
    h.frames(1);
    EXPECT_NEAR(card->scale, 0.8, 1e-9);
    h.frames(1);
    EXPECT_EQ(h.game().screen(), "lvl0");
}

TEST(ChapterCard, OpeningCardHoldsPlayFor45FramesWithThePicturesHidden) {
    test::Harness h;
    h.frames(3);
    h.game().gotoScreen(Screen::puzzle);
    h.frames(1);
    auto* card = h.find<ChapterCard>();
    EXPECT_FALSE(h.state().play.gateOpen());
    EXPECT_NEAR(card->scale, 0.8, 1e-9);
    for (auto* p : h.all<LevelPicture>()) EXPECT_FALSE(p->visible);
    for (auto* f : h.all<PictureFrame>()) EXPECT_FALSE(f->visible);
    h.frames(30 + 29);  // half a second, then 29 steps of 0.007
    // The card waits at 0.8 and then grows: 28 steps reach 0.996 and the 29th would give 1.003.
    // The exact comparison holds only because the scale is stopped at 1.
    EXPECT_EQ(card->scale, 1);
    EXPECT_TRUE(h.state().play.gateOpen());  // the hold ended at 45 frames
    EXPECT_EQ(h.game().count<ChapterCardText>(), 0);
    EXPECT_EQ(card->depth, 0);
    for (auto* p : h.all<LevelPicture>()) EXPECT_TRUE(p->visible);
}

TEST(ChapterCard, ATapEndsTheOpeningCardWithoutPlacingTheTileUnderIt) {
    test::Harness h;
    h.frames(3);
    h.game().gotoScreen(Screen::puzzle);
    h.frames(5);
    h.backKey();  // the back key does nothing while the card is up
    EXPECT_EQ(h.game().screen(), "lvl0");
    const int tiles = h.game().count<LetterTile>();
    // `tapTile` returning true means only that a tile with the letter was there to tap. Whether it
    // was placed shows in the count, which must not change here.
    ASSERT_TRUE(h.tapTile(h.all<LetterTile>()[0]->letter));
    EXPECT_EQ(h.game().count<LetterTile>(), tiles);
    EXPECT_TRUE(h.state().play.gateOpen());
    EXPECT_EQ(h.game().count<ChapterCardText>(), 0);
    EXPECT_EQ(h.game().count<FadeInCover>(), 0);
    // The tap skips the growth as well: the card is at full size at once, not after the remaining
    // steps.
    EXPECT_EQ(h.find<ChapterCard>()->scale, 1);
    ASSERT_TRUE(h.tapTile(h.all<LetterTile>()[0]->letter));
    EXPECT_EQ(h.game().count<LetterTile>(), tiles - 1);
}

TEST(ChapterCard, ChapterScreenSlidesTheCardsAndOffersNextAt70Frames) {
    // Counter 9 is the last level of chapter 1, so winning it leads to the chapter screen. The win
    // panel is built directly, which gives a NEXT button without playing the word.
    test::Harness h(atCounter(9));
    h.toPuzzle();
    buildWinPanel(h.game());
    h.tapAt(*h.find<NextButton>());
    // Earlier sounds are dropped and the switch is turned on before the chapter screen opens, so
    // the single victory sound counted below belongs to the celebration.
    h.audio.played.clear();
    h.state().player.setSound(1);
    h.frames(7);
    ASSERT_EQ(h.game().screen(), "lvlWin");
    // A chapter done is celebrated: its title, a burst of stars, the victory sound.
    ASSERT_NE(h.find<ChapterCelebration>(), nullptr);
    EXPECT_TRUE(drawn(h, "Chapter complete!"));
    EXPECT_EQ(std::count(h.audio.played.begin(), h.audio.played.end(), "sound_victory"), 1);
    int stars = 0;
    for (const DrawCall& c : h.draw().calls()) stars += c.type == DrawCall::Image && c.image.sprite == "spr_star";
    EXPECT_EQ(stars, ChapterCelebration::kStars);
    auto* next = h.find<NextButton>();
    auto* in = h.find<ChapterCard>();
    auto* out = h.find<FinishedChapterCard>();
    EXPECT_FALSE(next->visible);
    EXPECT_TRUE(drawn(h, "1"));  // the finished chapter
    EXPECT_TRUE(drawn(h, "2"));  // the next one
    // The cards move 15 units a frame from frame 30 to frame 69. These 40 steps make 600, which
    // takes the finished card from 290 to -310 and the next one from 890 to 290.
    h.frames(29);
    EXPECT_EQ(out->x, 290);
    h.frames(1);  // frame 30: both start moving
    EXPECT_EQ(out->x, 275);
    EXPECT_EQ(in->x, 875);
    h.frames(39);
    EXPECT_EQ(in->x, 290);
    EXPECT_EQ(out->x, 290 - 600);
    EXPECT_FALSE(next->visible);
    h.frames(1);  // frame 70: both stop, NEXT shows
    EXPECT_EQ(out->x, 290 - 600);
    EXPECT_TRUE(next->visible);
    h.tapAt(*next);
    EXPECT_EQ(in->depth, draw_order::kLeavingCard);
    h.frames(20);
    EXPECT_EQ(h.game().screen(), "lvl0");
    // The level counts as solved although no letter was placed, so the counter has gone from 9 to
    // 10 by the time the next puzzle opens.
    EXPECT_EQ(h.state().progress.levelsSolved(0), 10);
}

TEST(ChapterCard, AfterTheLastLevelTheChapterScreenShowsTheCompletedGame) {
    // One level short of the end: winning it brings the counter to 400. The incoming card then has
    // no chapter to show, while the outgoing one still shows chapter 40.
    test::Harness h(atCounter(399));
    h.toPuzzle();
    buildWinPanel(h.game());
    h.tapAt(*h.find<NextButton>());
    h.frames(7);
    ASSERT_EQ(h.game().screen(), "lvlWin");
    EXPECT_TRUE(drawn(h, "Game\nCompleted"));
    EXPECT_TRUE(drawn(h, "Every level solved!"));
    EXPECT_TRUE(drawn(h, "40"));  // the outgoing card
    // NEXT appears only at frame 70, so the slide has to finish before it can be tapped.
    h.frames(70);
    h.tapAt(*h.find<NextButton>());
    h.frames(20);
    // With no level left to open, NEXT leads back to the home screen and not to a puzzle.
    EXPECT_EQ(h.game().screen(), "lvlMap");
}

}  // namespace
}  // namespace kv
