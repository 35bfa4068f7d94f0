// The word and clue tables: the lookups and when a refill lands.
#include "content/word_tables.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

// Three answers are told apart: the entry itself, "wrong id" for a level outside its category, and
// an empty string for an unfilled slot or a category outside 0 to 3. Category 0 ends at level 399,
// the others tried here at 49.
TEST(WordTables, LookupsByCategoryAndLevel) {
    test::Harness h(test::HarnessOptions().edit([](ContentData& c) {
        c.words[kEnglish].resize(kLevels);
        c.clues[kEnglish].resize(kLevels);
        c.words[kEnglish][kLevels - 1] = "last";
        c.clues[kEnglish][kLevels - 1] = "Last clue";
    }));
    // Lookups are empty until the first fill, which takes two frames.
    h.frames(2);
    const ContentData& c = h.content;
    struct Case {
        int cat, level;
        std::string word;
    } cases[] = {{0, 0, c.words[kEnglish][0]}, {0, 399, "last"}, {0, 400, "wrong id"},
                 {0, -1, "wrong id"},          {1, 0, ""},       {3, 49, ""},
                 {2, 50, "wrong id"},          {4, 0, ""},       {-1, 0, ""}};
    for (const auto& k : cases) EXPECT_EQ(levelWord(h.game(), k.cat, k.level), k.word) << k.cat << "/" << k.level;
    EXPECT_EQ(levelClue(h.game(), 0, 0), c.clues[kEnglish][0]);
    EXPECT_EQ(levelClue(h.game(), 0, 399), "Last clue");
    EXPECT_EQ(levelClue(h.game(), 2, 50), "wrong id");
}

TEST(WordTables, FirstFillLandsTwoFramesAfterStartUp) {
    test::Harness h(test::HarnessOptions().lang("de"));
    EXPECT_EQ(levelWord(h.game(), 0, 0), "");
    h.frames(1);
    EXPECT_EQ(levelWord(h.game(), 0, 0), "");
    h.frames(1);
    EXPECT_EQ(levelWord(h.game(), 0, 0), h.content.words[kGerman][0]);
    EXPECT_EQ(levelClue(h.game(), 0, 0), h.content.clues[kGerman][0]);
}

// The language is read when the timer fires, neither when it is started nor when the entries land
// a frame later. Of French, Dutch and Italian, only Dutch is current at that moment.
TEST(WordTables, RefillUsesTheLanguageCurrentWhenTimerSevenFires) {
    test::Harness h;
    // Lets the English start-up fill land first, so it cannot be mistaken for the refill.
    h.frames(3);
    auto* words = h.find<WordTable>();
    h.state().replay.playIn(kFrench);
    words->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.state().replay.playIn(kDutch);  // changed again before it fires
    words->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.frames(1);
    h.state().replay.playIn(kItalian);  // too late: the fill timer is already on its way
    h.frames(1);
    EXPECT_EQ(levelWord(h.game(), 0, 1), h.content.words[kDutch][1]);
    EXPECT_EQ(levelClue(h.game(), 0, 1), h.content.clues[kEnglish][1]);  // the clue table was not asked
}

// An unknown language leaves the old words standing and does not empty the table.
TEST(WordTables, LanguageOutsideTheTableKeepsTheEntries) {
    test::Harness h;
    h.frames(3);
    h.state().replay.playIn(9);
    h.find<WordTable>()->startTimer(LevelTextTable::kApplyLanguage, 1);
    // One frame more than a refill needs, so a wrong one would have landed by now.
    h.frames(3);
    EXPECT_EQ(levelWord(h.game(), 0, 0), h.content.words[kEnglish][0]);
}

}  // namespace
}  // namespace kv
