// Keyboard play as a player at a desktop or browser meets it: typed letters
// drop tiles as taps would, Delete takes the last letter back, Enter presses
// NEXT, and none of it acts while play is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/letter_hints.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"

namespace kv {
namespace {

// A game with sound on whose first level's word is `word`.
test::HarnessOptions withWord(const std::string& word, const std::string& lang = "en", int language = kEnglish) {
    return test::HarnessOptions().lang(lang).saved("[GLOBALES]\nsonido=1\n").edit([word, language](ContentData& c) {
        c.words[static_cast<std::size_t>(language)][0] = word;
    });
}

// Where each placed letter's tile stood, in slot order: which tile went.
std::vector<std::pair<double, double>> origins(test::Harness& h) {
    std::vector<std::pair<double, double>> out;
    for (auto* s : h.slots())
        if (!s->placedLetter.empty()) out.emplace_back(s->tileX, s->tileY);
    return out;
}

// Every tile as letter and place, so two games can be compared.
std::vector<std::tuple<std::string, double, double>> grid(test::Harness& h) {
    std::vector<std::tuple<std::string, double, double>> out;
    for (auto* t : h.all<LetterTile>()) out.emplace_back(t->letter, t->y, t->x);
    std::sort(out.begin(), out.end());
    return out;
}

// Taps the tile a reader of the grid meets first: top row first, left to right.
bool tapFirstInGrid(test::Harness& h, const std::string& letter) {
    LetterTile* best = nullptr;
    for (auto* t : h.all<LetterTile>())
        if (t->letter == letter && (!best || std::tie(t->y, t->x) < std::tie(best->y, best->x))) best = t;
    if (!best) return false;
    h.tapAt(*best);  // a tile's position is its top-left corner, inside it
    return true;
}

TEST(KeyboardPlay, TypingPlaysExactlyAsTappingTheFirstTileOfEachLetterInTheGrid) {
    struct Case {
        std::string word, lang;
        int language;
        std::string typed;
        bool oneEvent;  // the whole text in one event, as a keyboard's input method may send it
    } cases[] = {
        {"sun", "en", kEnglish, "sun", false},
        {"mama", "en", kEnglish, "MAM", true},   // repeated letters: the first in the grid each time
        {"Tür", "de", kGerman, "tür", false},    // Ü as a German layout types it
        {"sun", "en", kEnglish, "nusx", false},  // a wrong full row; more letters find no slot
        {"Straße", "de", kGerman, "straße", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::Harness tapped(withWord(c.word, c.lang, c.language)), typed(withWord(c.word, c.lang, c.language));
        tapped.toPuzzle();
        typed.toPuzzle();
        ASSERT_EQ(grid(tapped), grid(typed));
        tapped.audio.played.clear();
        typed.audio.played.clear();
        const std::vector<std::string> letters = characters(upperCase(c.typed));
        for (const std::string& l : letters) {
            if (!tapped.state().play.gateOpen()) break;
            tapFirstInGrid(tapped, l);
        }
        if (c.oneEvent) {
            typed.type(c.typed);
        } else {
            for (const std::string& l : characters(c.typed)) typed.type(l);
        }
        EXPECT_EQ(typed.row(), tapped.row());
        EXPECT_EQ(origins(typed), origins(tapped));
        EXPECT_EQ(grid(typed), grid(tapped));
        EXPECT_EQ(typed.audio.played, tapped.audio.played);
        EXPECT_EQ(typed.state().play.gateOpen(), tapped.state().play.gateOpen());
        tapped.frames(seconds(2));
        typed.frames(seconds(2));
        EXPECT_EQ(typed.game().count<NextButton>(), tapped.game().count<NextButton>());
        EXPECT_EQ(typed.state().progress.score(), tapped.state().progress.score());
        EXPECT_EQ(typed.saveFile(), tapped.saveFile());
    }
}

TEST(KeyboardPlay, WhatNoTileCarriesDoesNothing) {
    test::Harness h(withWord("sun"));
    h.toPuzzle();
    const auto before = grid(h);
    std::string absent;
    for (char ch = 'A'; ch <= 'Z' && absent.empty(); ++ch)
        if (std::none_of(before.begin(), before.end(), [&](auto& t) { return std::get<0>(t) == std::string(1, ch); }))
            absent = std::string(1, ch);
    ASSERT_FALSE(absent.empty());
    h.audio.played.clear();
    for (const std::string& text : {absent, std::string("7"), std::string(" "), std::string("é"), std::string("\xff")})
        h.type(text);
    EXPECT_EQ(h.row(), "___");
    EXPECT_EQ(grid(h), before);
    EXPECT_TRUE(h.audio.played.empty());
}

TEST(KeyboardPlay, DeleteTakesBackTheLastPlacedLetterAndNeverARevealedOne) {
    test::Harness h(withWord("planet"));
    h.toPuzzle();
    const auto full = grid(h);
    h.type("pla");
    h.tapAt(*h.slots()[1]);  // L goes back by a tap...
    h.type("l");             // ...and comes again: now the last placed
    ASSERT_EQ(h.row(), "PLA___");
    h.audio.played.clear();
    h.key(kKeyDelete);
    EXPECT_EQ(h.row(), "P_A___");
    EXPECT_EQ(h.audio.played, std::vector<std::string>{"sound_button3"});  // as a press on the slot
    h.key(kKeyDelete);
    EXPECT_EQ(h.row(), "P_____");
    EXPECT_EQ(h.game().screen(), "lvl0");  // Delete is not the back key

    const std::string revealed = *revealLetter(h.game());
    for (int i = 0; i < 8; ++i) h.key(kKeyDelete);
    int shown = 0;
    for (auto* s : h.slots()) {
        shown += !s->placedLetter.empty();
        if (!s->placedLetter.empty()) {
            EXPECT_TRUE(s->revealed) << s->placedLetter;
        }
    }
    EXPECT_EQ(shown, 1);
    // Every taken letter's tile stands again where it was; one with the revealed letter left the grid.
    const auto left = grid(h);
    EXPECT_EQ(left.size(), full.size() - 1);
    EXPECT_TRUE(std::includes(full.begin(), full.end(), left.begin(), left.end()));
    EXPECT_FALSE(revealed.empty());

    h.backKey();  // Escape and the phone's back button stay the back key
    h.frames(30);
    EXPECT_EQ(h.game().screen(), "lvlMap");
}

// A taken-back tile is made anew, so it is the newest element; standing
// where it stood, it is still the first of its letter in the grid.
TEST(KeyboardPlay, ATakenBackTileIsFirstAgainWhereItStands) {
    test::Harness h(withWord("mama"));
    h.toPuzzle();
    h.type("m");
    const auto first = origins(h);
    h.key(kKeyDelete);
    h.type("m");
    EXPECT_EQ(origins(h), first);
}

TEST(KeyboardPlay, NothingActsWhilePlayIsClosed) {
    test::Harness h(withWord("sun"));
    h.frames(3);
    h.game().gotoScreen(Screen::puzzle);
    h.frames(5);  // the opening card is up
    ASSERT_FALSE(h.state().play.gateOpen());
    h.type("sun");
    EXPECT_EQ(h.row(), "___");
    EXPECT_EQ(h.game().count<LetterTile>(), 12);

    h.frames(60);
    h.type("sun");
    ASSERT_FALSE(h.state().play.gateOpen());  // solved: the win closes play
    const auto after = grid(h);
    h.type("sun");
    h.key(kKeyDelete);
    EXPECT_EQ(grid(h), after);
    for (auto* s : h.all<AnswerSlot>()) EXPECT_EQ(s->placedLetter, s->rightLetter);
}

TEST(KeyboardPlay, EnterPressesNextOnTheWinPanel) {
    test::Harness h(withWord("sun"));
    h.toPuzzle();
    h.key(kKeyEnter);  // no NEXT on the puzzle itself
    h.type("sun");
    h.key(kKeyEnter);  // nor yet while the win balloon shows
    h.frames(seconds(1.5));
    ASSERT_EQ(h.game().count<NextButton>(), 1);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.state().progress.levelsSolved(0), 1);
    h.audio.played.clear();
    auto* next = h.find<NextButton>();
    h.game().keyPress(kKeyEnter);
    h.frames(10);  // held down: NEXT shows pressed and waits, as under a finger
    EXPECT_EQ(next->scale, 0.9);
    EXPECT_TRUE(h.audio.played.empty());
    EXPECT_EQ(h.state().progress.levelsSolved(0), 1);
    h.game().keyRelease(kKeyEnter);
    h.frames(1);
    EXPECT_EQ(next->scale, 1);
    EXPECT_EQ(h.audio.played, std::vector<std::string>{"sound_button"});
    h.frames(10);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.game().count<NextButton>(), 0);  // the next level's puzzle
    EXPECT_EQ(h.find<AnswerBoard>()->word, upperCase(h.content.words[kEnglish][1]));
}

TEST(KeyboardPlay, EnterOnTheChapterScreenWaitsForNextToShow) {
    test::Harness h(test::HarnessOptions().saved("[SAVE]\nCAT1=9\n"));
    h.toPuzzle();
    ASSERT_TRUE(h.solve());
    h.frames(seconds(1.5) + 1);
    h.key(kKeyEnter);
    h.frames(7);
    ASSERT_EQ(h.game().screen(), "lvlWin");
    auto* next = h.find<NextButton>();
    h.key(kKeyEnter);  // NEXT is hidden while the cards slide
    h.frames(69);
    ASSERT_TRUE(next->visible);
    EXPECT_EQ(h.game().screen(), "lvlWin");
    EXPECT_FALSE(next->timerRunning(StandardButton::kActionTimer));
    h.key(kKeyEnter);
    EXPECT_EQ(h.find<ChapterCard>()->depth, draw_order::kLeavingCard);  // the card leaves as after a tap
    h.frames(20);
    EXPECT_EQ(h.game().screen(), "lvl0");
    EXPECT_EQ(h.state().progress.levelsSolved(0), 10);
}

}  // namespace
}  // namespace kv
