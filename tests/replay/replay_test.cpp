// Replaying a solved level in another language: the grid, the replay state
// and the level counter through choices, wins, NEXT, back and options.
#include "replay/replay.h"

#include <gtest/gtest.h>

#include "content/interface_texts.h"
#include "content/text_case.h"
#include "content/word_tables.h"
#include "options/options_panel.h"
#include "puzzle/answer_board.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_panel.h"
#include "replay/language_buttons.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "widgets/back_button.h"
#include "widgets/dialog_back_button.h"

namespace kv {
namespace {

// Solves the level in play and waits for the win panel.
void win(test::Harness& h) {
    ASSERT_TRUE(h.solve());
    // The panel is built one frame after seconds(1.5), so + 2 leaves a frame to spare.
    h.frames(seconds(1.5) + 2);
    ASSERT_NE(h.find<NextButton>(), nullptr);
}

// Needs the win panel on screen, since the replay button is dereferenced unchecked. A failed
// assertion in these helpers leaves the helper, not the calling test.
void openGrid(test::Harness& h) {
    h.tapAt(*h.find<ReplayButton>());
    h.frames(5);
    ASSERT_NE(h.find<LanguageButton>(), nullptr);
}

// The grid's buttons by place: kind and whether marked.
std::vector<std::string> grid(test::Harness& h) {
    std::vector<std::string> out;
    // A star marks a button that is not choosable: English already solved reads "obj_en*".
    for (LanguageButton* b : h.all<LanguageButton>()) out.push_back(std::string(b->kind()) + (b->choosable ? "" : "*"));
    return out;
}

// Chooses a language and waits for the screen to restart and the card to lift.
void choose(test::Harness& h, int language) {
    h.tapAt(*findLanguageButton(h.game(), language));
    // The restart comes four frames after the release; the other 46 are the new puzzle's first
    // frame and the 45 in which the card lifts.
    h.frames(4 + 46);
}

TEST(ReplayGrid, ShowsTheSixOtherLanguagesWithEnglishInPlaceOfThePlayersOwn) {
    const struct {
        const char* lang;
        std::vector<std::string> grid;
    } cases[] = {{"en", {"obj_es", "obj_pt", "obj_de", "obj_fr", "obj_it", "obj_nh"}},
                 {"es", {"obj_en", "obj_pt", "obj_de", "obj_fr", "obj_it", "obj_nh"}}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().lang(c.lang));
        h.toPuzzle();
        win(h);
        openGrid(h);
        EXPECT_EQ(grid(h), c.grid) << c.lang;
        EXPECT_EQ(h.all<LanguageButton>()[0]->x, 192);  // English stands where Spanish would
        EXPECT_EQ(h.state().back.state(), BackState::replayGrid);
        // The grid stands in place of the panel's buttons; they return when it is closed with its
        // own back button, as the next test does before it taps NEXT.
        EXPECT_EQ(h.find<NextButton>(), nullptr);
        EXPECT_EQ(h.find<ReplayButton>(), nullptr);
        EXPECT_EQ(h.find<ReportButton>(), nullptr);
    }
}

TEST(Replay, AGermanReplayWonPaysAgainAndMarksBothLanguages) {
    test::Harness h;
    h.toPuzzle();
    win(h);
    // Taken after the first win, so that the replay's prize can be told apart from it.
    const int score = h.state().progress.score();
    openGrid(h);
    h.tapAt(*findLanguageButton(h.game(), kGerman));
    h.frames(3);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::offered);
    h.frames(1);  // the restart, four frames after the release
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kGerman][0]));
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::offered);  // on from the restarted puzzle's first frame
    h.frames(1);
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::playing);
    EXPECT_EQ(h.state().progress.level(), 0);                   // one lower in memory...
    EXPECT_NE(h.saveFile().find("CAT1=1"), std::string::npos);  // ...not in the file
    // A replay changes the language of the word only; the player's own language, which NEXT goes
    // back to, stays as it was.
    EXPECT_EQ(h.state().player.language(), kEnglish);
    h.frames(45);

    win(h);
    // No letter was revealed, so the replay pays the full 200 again: 200 after the English win,
    // 400 now.
    EXPECT_EQ(h.state().progress.score(), score + 200);
    EXPECT_TRUE(h.state().replay.completed(kEnglish));
    EXPECT_TRUE(h.state().replay.completed(kGerman));
    // The replay lowered the counter from 1 to 0 and its win raised it to 1 again, so replaying a
    // level does not move the player ahead.
    EXPECT_EQ(h.state().progress.level(), 1);
    openGrid(h);
    // German was the language just played, so English takes its third place, starred because it is
    // already solved.
    EXPECT_EQ(grid(h), (std::vector<std::string>{"obj_es", "obj_pt", "obj_en*", "obj_fr", "obj_it", "obj_nh"}));
    h.tapAt(*findLanguageButton(h.game(), kEnglish));  // the player's own: nothing at all
    h.frames(5);
    EXPECT_TRUE(h.messageBoxes().empty());
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::offered);

    // The ignored tap left the grid open, so French can be chosen without opening it again.
    choose(h, kFrench);
    win(h);
    openGrid(h);
    h.tapAt(*findLanguageButton(h.game(), kGerman));
    h.frames(5);
    // Unlike the player's own language, another one already solved answers with a message.
    EXPECT_EQ(h.messageBoxes(), std::vector<std::string>{"Level completed in this language."});
    h.tap(290, 500);  // closes the box
    h.frames(1);

    // NEXT goes on in the player's language with every flag cleared.
    h.tapAt(*h.find<DialogBackButton>());
    h.frames(4);
    h.tapAt(*h.find<NextButton>());
    // The language is back by the fifth frame and the flags are cleared by the seventh; by the
    // eighth the next puzzle is up.
    h.frames(5 + 3);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.state().replay.wordLanguage(), kEnglish);
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::none);
    for (int l : {kEnglish, kGerman, kFrench}) EXPECT_FALSE(h.state().replay.completed(l)) << l;
    // Three wins on one level, in English, German and French, count as one: the counter is 1 and
    // the board shows the word at index 1.
    EXPECT_EQ(h.state().progress.level(), 1);
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kEnglish][1]));
}

TEST(Replay, ASecondChoiceBeforeTheRestartIsIgnored) {
    test::Harness h;
    h.toPuzzle();
    win(h);
    openGrid(h);
    h.tapAt(*findLanguageButton(h.game(), kGerman));
    // This tap falls within the four frames before the restart, so the German choice must stand.
    h.tapAt(*findLanguageButton(h.game(), kFrench));
    h.frames(50);
    EXPECT_EQ(h.state().replay.wordLanguage(), kGerman);
    // The counter went from 1 to 0 once; the ignored choice must not lower it a second time.
    EXPECT_EQ(h.state().progress.level(), 0);
}

TEST(Replay, LeavingByBackEndsTheReplayAndTheLevelCounterIsTheSavedOneAgain) {
    for (bool key : {true, false}) {
        test::Harness h;
        h.toPuzzle();
        win(h);
        openGrid(h);
        choose(h, kFrench);
        ASSERT_EQ(h.state().replay.wordLanguage(), kFrench);
        if (key) {
            h.backKey();
        } else {
            h.tapAt(*h.find<BackButton>());
            // The back button needs these extra frames to act; the back key has done its work
            // within its own frame.
            h.frames(3);
        }
        h.frames(2);  // the word table refills
        EXPECT_EQ(h.game().screen(), "lvlMap") << key;
        const GameState& g = h.state();
        // The replay had lowered the counter to 0 in memory. Leaving without a win must still give
        // back 1, or the solved level would be lost.
        EXPECT_EQ(g.progress.level(), 1);
        EXPECT_EQ(g.replay.wordLanguage(), kEnglish);
        EXPECT_EQ(g.replay.stage(), ReplayStage::none);
        EXPECT_FALSE(g.replay.completed(kEnglish));
        EXPECT_FALSE(g.replay.completed(kFrench));
        EXPECT_EQ(h.find<WordTable>()->language(), kEnglish);
        EXPECT_EQ(h.audio.music, "");
    }
}

TEST(Replay, BackFromAnOrdinaryLevelChangesNothingOfIt) {
    test::Harness h(test::HarnessOptions().lang("fr").saved("[SAVE]\nCAT1=3\n"));
    h.toPuzzle();
    h.backKey();
    EXPECT_EQ(h.game().screen(), "lvlMap");
    // No replay lowered the counter here, so leaving must not raise it: 3 stays 3. French shows
    // that the word language kept is the player's own and not simply English.
    EXPECT_EQ(h.state().progress.level(), 3);
    EXPECT_EQ(h.state().replay.wordLanguage(), kFrench);
}

TEST(Replay, TheOptionsPanelDuringAReplayChangesOnlyTheReplayLanguage) {
    test::Harness h;
    h.toPuzzle();
    win(h);
    openGrid(h);
    choose(h, kGerman);
    h.tapAt(*h.find<OptionsGear>());
    h.frames(2);
    h.tapAt(*h.find<LanguagesEntry>());
    h.frames(6);
    // The same language buttons serve the options panel, but while a replay runs a choice only
    // swaps the replay's language.
    choose(h, kItalian);
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kItalian][0]));
    EXPECT_EQ(h.state().replay.wordLanguage(), kItalian);
    EXPECT_EQ(h.state().player.language(), kEnglish);
    EXPECT_EQ(h.state().replay.stage(), ReplayStage::playing);
    // Already lowered from 1 to 0 by the German choice; changing to Italian within the replay
    // leaves it there.
    EXPECT_EQ(h.state().progress.level(), 0);
    EXPECT_TRUE(h.state().replay.completed(kEnglish));
}

TEST(Replay, ALastingChangeToDutchSwitchesTextsWordsAndCluesAndRestartsTheScreen) {
    test::Harness h;
    h.frames(3);
    h.tapAt(*h.find<OptionsGear>());
    h.frames(2);
    h.tapAt(*h.find<LanguagesEntry>());
    h.frames(6);
    h.tapAt(*findLanguageButton(h.game(), kDutch));
    h.frames(4);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    EXPECT_EQ(h.find<LanguagesEntry>(), nullptr);  // the panel went with the screen
    // No replay is running, so here the choice changes the player's own language, and the text and
    // clue tables follow it.
    EXPECT_EQ(h.state().player.language(), kDutch);
    EXPECT_EQ(h.find<InterfaceTextTable>()->language(), kDutch);
    EXPECT_EQ(h.find<ClueTable>()->language(), kDutch);
    EXPECT_EQ(h.state().progress.level(), 0);
    // Play, tapped as in toPuzzle() but without its start-up frames, which have passed long ago.
    h.tap(290, 640);
    h.frames(20 + 45);
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kDutch][0]));
}

}  // namespace
}  // namespace kv
