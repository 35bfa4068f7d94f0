// The replay state around a replay in another language.
#include "content/replay/replay.h"

#include <gtest/gtest.h>

#include "content/text_case.h"
#include "content/word_tables.h"
#include "puzzle/answer_board.h"
#include "screens/back_button.h"
#include "support/harness.h"

namespace kv {
namespace {

TEST(Replay, LeavingByBackEndsTheReplayAndTheLevelCounterIsTheSavedOneAgain) {
    test::Harness h;
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 1);
    GameState& g = h.g();
    ASSERT_EQ(g.levelCounter(), 1);  // won and saved
    // A German replay of the same level, as the language grid starts one.
    g.idioma = kGerman;
    --g.levelCounter();
    g.winr = 2;
    h.find<obj_idioma2>()->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.frames(2);
    h.game().restartScreen();
    h.frames(1 + 46);
    ASSERT_EQ(h.find<hud_input_bck_MAMA>()->txt, upperCase(h.content.words[kGerman][0]));

    h.tapAt(*h.find<btn_back>());
    h.frames(3 + 2);  // the button's delay, then the refill of the word table
    EXPECT_EQ(h.game().screen(), "lvlMap");
    EXPECT_EQ(g.levelCounter(), 1);
    EXPECT_EQ(g.idioma, kEnglish);
    EXPECT_EQ(g.winr, 0);
    EXPECT_EQ(g.english + g.aleman, 0);
    EXPECT_EQ(h.find<obj_idioma2>()->language(), kEnglish);
    EXPECT_NE(h.saveFile().find("CAT1=1"), std::string::npos);
}

TEST(Replay, BackFromAnOrdinaryLevelChangesNothingOfIt) {
    test::Harness h(test::HarnessOptions().lang("fr").saved("[SAVE]\nCAT1=3\n"));
    h.toPuzzle();
    h.tapAt(*h.find<btn_back>());
    h.frames(4);
    EXPECT_EQ(h.game().screen(), "lvlMap");
    EXPECT_EQ(h.g().levelCounter(), 3);
    EXPECT_EQ(h.g().idioma, kFrench);
}

}  // namespace
}  // namespace kv
