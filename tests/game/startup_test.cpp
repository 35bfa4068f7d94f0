// Start-up: defaults on a first launch, what the save file gives, the
// language the device chooses, and entering the start screen again.
#include <gtest/gtest.h>

#include "content/word_tables.h"
#include "game/every_screen.h"
#include "puzzle/answer_board.h"
#include "puzzle/level_pictures.h"
#include "support/harness.h"
#include "support/lookups.h"

namespace kv {
namespace {

// Starts games with different save texts and device languages and reads back the state that
// start-up leaves once the map is reached. The save file gives progress and switches, the device
// gives the language, and a value that is not saved is zero. The last tests differ in what
// survives: entering the start screen again rereads the file but keeps the language, restarting
// the game chooses the language again, and restarting one screen rebuilds its elements but keeps
// the score and the word table.
TEST(StartUp, FirstLaunchWithoutASaveFileStartsFromNothingOnTheHomeScreen) {
    test::Harness h;
    h.frames(3);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    const GameState& g = h.state();
    EXPECT_EQ(g.progress.levelCounters(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g.progress.score(), 0);
    EXPECT_EQ(g.progress.credits(), 0);
    EXPECT_EQ(g.player.sound(), 0);
    EXPECT_EQ(g.player.music(), 0);
    EXPECT_EQ(g.progress.review(), 0);
    EXPECT_TRUE(g.play.gateOpen());
    EXPECT_FALSE(g.play.pictureOpen());
    EXPECT_EQ(g.replay.stage(), ReplayStage::none);
    EXPECT_EQ(g.player.language(), g.replay.wordLanguage());
    // Music off: silent from its first note.
    EXPECT_EQ(h.audio.gain.at("sound_background"), 0);
    EXPECT_EQ(h.saveFile(), "");  // reading creates nothing
}

// The counters and the score are read from [SAVE], the credits, switches and review value from
// [GLOBALES]. Spaces around the equals sign and decimals are accepted: "score = 340.000000" gives
// 340.
TEST(StartUp, SaveFileValuesAreReadAndMissingKeysReadAsZero) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=12\nscore = 340.000000\n"));
    h.frames(3);
    EXPECT_EQ(h.state().progress.levelCounters(), (std::array<int, 4>{12, 0, 0, 0}));
    EXPECT_EQ(h.state().progress.score(), 340);
    EXPECT_EQ(h.state().progress.credits(), 0);
    EXPECT_EQ(h.state().player.music(), 0);

    test::Harness all(
        test::HarnessOptions().saved("[SAVE]\nCAT1=1\nCAT2=2\nCAT3=3\nCAT4=4\nscore=5\n[GLOBALES]\ncredits=6\n"
                                     "sonido=1\nmusica=1\nreview=9\n"));
    all.frames(3);
    EXPECT_EQ(all.state().progress.levelCounters(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(all.state().progress.credits(), 6);
    EXPECT_EQ(all.state().player.sound(), 1);
    EXPECT_EQ(all.state().progress.review(), 9);
    // With music on, start-up sets no gain for this sound, so there is no entry at all; with music
    // off, as on a first launch, there is an entry of 0.
    EXPECT_EQ(all.audio.gain.count("sound_background"), 0u);
}

// Each value is odd in its own way: text that is no number reads as 0, a score of 1e300 is held at
// 1000000000, and negative credits are not raised to 0.
TEST(StartUp, UnreadableOrHugeSavedValuesDoNotBreakStartUp) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=lots\nscore=1e300\n[GLOBALES]\ncredits=-2\n"));
    h.frames(3);
    EXPECT_EQ(h.state().progress.levelsSolved(0), 0);
    EXPECT_EQ(h.state().progress.score(), 1000000000);
    EXPECT_EQ(h.state().progress.credits(), -2);  // taken as it is
}

// Codes match by exact case, so "es" gives Spanish but "ES" falls back to English, as do codes
// without a row of their own such as "ca". The player's language, the word language and both
// tables must agree, or words and texts would come in different languages.
TEST(StartUp, DeviceLanguageChoosesTheStartingLanguage) {
    struct Case {
        const char* code;
        int idioma;
    } cases[] = {{"en", kEnglish}, {"es", kSpanish}, {"pt", kPortuguese}, {"de", kGerman}, {"fr", kFrench},
                 {"it", kItalian}, {"nl", kEnglish}, {"ca", kEnglish},    {"", kEnglish},  {"ES", kEnglish}};
    for (const auto& c : cases) {
        test::Harness h(test::HarnessOptions().lang(c.code));
        h.frames(3);
        EXPECT_EQ(h.state().replay.wordLanguage(), c.idioma) << c.code;
        EXPECT_EQ(h.state().player.language(), c.idioma) << c.code;
        EXPECT_EQ(h.find<WordTable>()->language(), c.idioma) << c.code;
        EXPECT_EQ(h.find<ClueTable>()->language(), c.idioma) << c.code;
    }
}

TEST(StartUp, EnteringTheStartScreenAgainResetsMemoryAndRereadsTheFile) {
    test::Harness h(test::HarnessOptions().lang("de").saved("[SAVE]\nCAT1=3\n"));
    h.frames(3);
    h.state().progress.chooseCategory(2);
    h.state().play.markHint(2, 4);
    // The file gave 3 and memory now says 7, so a 3 after the start screen shows that the file was
    // read again.
    h.state().progress.setLevelsSolved(0, 7);
    h.state().replay.playIn(kItalian);  // as after a change in the options
    h.state().player.chooseLanguage(kItalian);
    h.game().gotoScreen(Screen::start);
    h.frames(2);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    EXPECT_EQ(h.state().progress.chosenCategory(), 0);
    EXPECT_EQ(h.state().play.hintMarks(2)[4], 0);
    EXPECT_EQ(h.state().progress.levelsSolved(0), 3);
    EXPECT_EQ(h.state().replay.wordLanguage(), kItalian);  // the language stays until the game restarts
    // Entering the start screen twice must not leave two word tables.
    EXPECT_EQ(h.game().count<WordTable>(), 1);
}

TEST(StartUp, GameRestartChoosesTheLanguageAgain) {
    test::Harness h(test::HarnessOptions().lang("pt"));
    h.frames(3);
    h.state().replay.playIn(kDutch);
    h.state().player.chooseLanguage(kDutch);
    // The device still says Portuguese, so the restart has to drop the Dutch set above, where
    // entering the start screen alone would have kept it.
    h.game().restartGame();
    h.frames(3);
    EXPECT_EQ(h.state().replay.wordLanguage(), kPortuguese);
    EXPECT_EQ(h.game().count<WordTable>(), 1);
    EXPECT_EQ(h.game().count<ClueTable>(), 1);
}

TEST(StartUp, ScreenControllersSetTheirStateAndTheDevice) {
    test::Harness h;
    h.device.system = "Android";
    h.toPuzzle();
    EXPECT_EQ(h.state().back.state(), BackState::screen);
    EXPECT_EQ(h.state().play.hintRefund(), 0);
    EXPECT_TRUE(h.device.displayKeptOn);
    EXPECT_FALSE(h.device.doubleTapIsSecondary);
    const TextStyle& t = h.game().textDefaults();
    EXPECT_EQ(t.font, "fen_01");
    EXPECT_EQ(t.halign, HAlign::Center);
}

TEST(StartUp, RestartingTheScreenRebuildsItsElementsAndKeepsTheStateAndTheLongLivedOnes) {
    test::Harness h;
    h.toPuzzle();
    LevelPicture& picture = *findLevelPicture(h.game(), 0);
    h.tapAt(picture);
    h.frames(3);
    ASSERT_EQ(h.game().count<EnlargedPicture>(), 1);
    // Serials tell a kept element from a rebuilt one of the same type: after the restart the board
    // must have a new serial and the word table the old one.
    const std::uint64_t board = h.find<AnswerBoard>()->serial(), words = h.find<WordTable>()->serial();
    h.state().progress.setScore(77);
    h.game().restartScreen();
    h.frames(1);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.game().count<EnlargedPicture>(), 0);  // rebuilt as on entry
    EXPECT_NE(h.find<AnswerBoard>()->serial(), board);
    EXPECT_EQ(h.find<WordTable>()->serial(), words);
    EXPECT_EQ(h.state().progress.score(), 77);
}

}  // namespace
}  // namespace kv
