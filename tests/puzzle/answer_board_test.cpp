// The answer board as a player meets it: the row and the grid it builds,
// placing letters, taking them back, revealed letters and the win.
#include "puzzle/answer_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "puzzle/win_balloon.h"
#include "support/harness.h"
#include "widgets/effects.h"

namespace kv {
namespace {

// A game whose first level's word is `word` in the device's language.
test::HarnessOptions withWord(const std::string& word, const std::string& lang = "en", int language = kEnglish) {
    // The edit replaces only entry 0 of one language's word list, so the rest of that list stays
    // as it was. The lambda captures the word and the index by value because it runs after this
    // function has returned. `lang` and `language` are set separately and have to name the same
    // language, as "de" and kGerman do.
    test::HarnessOptions o;
    o.language = lang;
    o.editContent = [word, language](ContentData& c) { c.words[static_cast<std::size_t>(language)][0] = word; };
    return o;
}

// A multiset keeps repeated letters, so callers can check how many tiles carry the same letter as
// well as which letters are there.
std::multiset<std::string> tileLetters(test::Harness& h) {
    std::multiset<std::string> out;
    for (auto* t : h.all<LetterTile>()) out.insert(t->letter);
    return out;
}

// The slot's current position is used, so the tap lands on it wherever the row was laid out. `at`
// throws on an index past the word's end rather than reading outside the row.
void tapSlot(test::Harness& h, int i) {
    auto* s = h.slots().at(static_cast<std::size_t>(i));
    h.tap(s->x, s->y);
}

// The row is centred on x = 290, half of the 580 wide view, with 70 units between slot centres.
// Eight letters take 560 and still fit, so the first centre is 290 - 245 = 45. Twelve would take
// 840, so the row shrinks by 580/840: the pitch becomes 580/12, about 48.3, and the first centre
// lies half a pitch from the edge, at 580/24, about 24.2.
TEST(AnswerBoard, SlotRowIsCentredAndShrinksToFitTheWidth) {
    struct Case {
        std::string word;
        double scale, first, pitch;
    } cases[] = {
        {"sun", 1, 290 - 70, 70},
        {"abcdefgh", 1, 290 - 3.5 * 70, 70},
        {"abcdefghijkl", 580.0 / 840, 580.0 / 24, 580.0 / 12},
    };
    for (const auto& c : cases) {
        test::Harness h(withWord(c.word));
        h.toPuzzle();
        auto s = h.slots();
        ASSERT_EQ(s.size(), c.word.size());
        EXPECT_EQ(h.find<AnswerBoard>()->length, static_cast<int>(c.word.size()));
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_NEAR(s[k]->x, c.first + c.pitch * k, 1e-9) << c.word << " slot " << k;
            EXPECT_NEAR(s[k]->restScale, c.scale, 1e-9);
            EXPECT_NEAR(s[k]->scale, c.scale, 1e-9);
            // Slots hold capitals whatever the case of the content. Converting byte by byte works
            // here because the words in the table are plain ASCII.
            EXPECT_EQ(s[k]->rightLetter, std::string(1, static_cast<char>(std::toupper(c.word[k]))));
        }
        // Places past the end of the word hold id 0, so a short word leaves no stale slot ids in
        // the play state.
        for (std::size_t k = s.size(); k < kSlots; ++k) EXPECT_EQ(h.state().play.slots()[k], 0u);
    }
}

// The word mixes cases and has a letter of two bytes in UTF-8, so the board has to split it by
// character: S, T, R, A, ß, E make six slots, and ß sits at index 4.
TEST(AnswerBoard, TwelveTilesInTwoRowsHoldTheWordAndFillersOfTheLanguage) {
    test::Harness h(withWord("Straße", "de", kGerman));
    h.toPuzzle();
    auto tiles = h.all<LetterTile>();
    ASSERT_EQ(tiles.size(), 12u);
    // The margin is (580 - 540) / 2 = 20 and the offset 90 / 72 = 1.25, so the columns start at
    // 21.25 and step by 90, with rows at 800 and 896. These values are exact in binary, which is
    // why the set can be searched for equal doubles without a tolerance.
    const double p = 90, q = 96, x0 = (580 - 6 * p) / 2 + p / 72;
    std::set<std::pair<double, double>> places;
    for (auto* t : tiles) places.insert({t->x, t->y});
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(places.count({x0 + p * (i % 6), 800 + q * (i / 6)})) << i;
    auto letters = tileLetters(h);
    // At least one of each is asked for, not exactly one, because a random filler may repeat a
    // letter of the word.
    for (const char* ch : {"S", "T", "R", "A", "ß", "E"}) EXPECT_GE(letters.count(ch), 1u) << ch;
    const auto& fillers = fillerLetters(kGerman);
    // This covers the word's own letters as well as the fillers, so a tile's letter alone does not
    // give away that it is a filler.
    for (const auto& l : letters) EXPECT_NE(std::find(fillers.begin(), fillers.end(), l), fillers.end()) << l;
    EXPECT_EQ(h.slots()[4]->rightLetter, "ß");
    EXPECT_TRUE(h.state().play.gateOpen());
    EXPECT_EQ(h.audio.music, "sound_background");
}

TEST(AnswerBoard, ATwelveLetterWordFillsEveryTileAndTheShuffleDependsOnTheSeed) {
    // With twelve letters there is no room for fillers, so the letters are the same for each seed
    // and only their order can differ.
    std::set<std::vector<std::string>> orders;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        auto o = withWord("abcdefghijkl");
        o.seed = seed;
        test::Harness h(o);
        h.toPuzzle();
        std::vector<std::string> order;
        for (auto* t : h.all<LetterTile>()) order.push_back(t->letter);
        EXPECT_EQ(std::multiset<std::string>(order.begin(), order.end()),
                  (std::multiset<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
        orders.insert(order);
    }
    // More than one order is enough: two seeds may happen to agree, but a shuffle that ignored the
    // seed would leave a single entry.
    EXPECT_GT(orders.size(), 1u);
}

// For Spanish and German the last entry is checked, so their special letter has to stay at the end
// of the list.
TEST(AnswerBoard, FillerSetsPerLanguage) {
    EXPECT_EQ(fillerLetters(kEnglish).size(), 26u);
    EXPECT_EQ(fillerLetters(kSpanish).back(), "Ñ");
    EXPECT_EQ(fillerLetters(kPortuguese).size(), 31u);
    EXPECT_EQ(fillerLetters(kGerman).back(), "ß");
    EXPECT_EQ(fillerLetters(kFrench).size(), 31u);
    EXPECT_EQ(fillerLetters(kDutch).size(), 26u);
}

TEST(AnswerBoard, ReleasedTileFillsTheFirstEmptySlotAndAPressedSlotGivesItBack) {
    test::Harness h(withWord("noon"));
    h.state().player.setSound(1);
    h.toPuzzle();
    h.state().player.setSound(1);  // start-up read it from the (empty) save file
    // The null return is cast so that both returns of the lambda have the same type, which `auto`
    // deduction requires. The tile found must be the one `tapTile("O")` picks, since its position
    // is compared with the slot's tileX below.
    auto* tile = [&] {
        for (auto* t : h.all<LetterTile>())
            if (t->letter == "O") return t;
        return static_cast<LetterTile*>(nullptr);
    }();
    ASSERT_NE(tile, nullptr);
    // The position is copied before the tap because placing a tile takes it out of the game, after
    // which the pointer must not be used.
    const double tx = tile->x, ty = tile->y;
    ASSERT_TRUE(h.tapTile("O"));  // duplicate letters go to the first empty slot, whatever it is
    EXPECT_EQ(h.row(), "O___");
    EXPECT_EQ(h.game().count<LetterTile>(), 11);
    EXPECT_TRUE(h.slots()[0]->inflating);
    // The slot remembers where its tile stood. That is what lets a later press put the letter back
    // in the same place of the grid.
    EXPECT_EQ(h.slots()[0]->tileX, tx);
    EXPECT_EQ(h.audio.played.back(), "sound_button2");
    ASSERT_TRUE(h.tapTile("N"));
    EXPECT_EQ(h.row(), "ON__");

    tapSlot(h, 0);
    // Only the pressed slot empties and the letters after it do not move up. The next tile
    // released would therefore fill this gap, not the end of the row.
    EXPECT_EQ(h.row(), "_N__");
    EXPECT_EQ(h.audio.played.back(), "sound_button3");
    auto tiles = h.all<LetterTile>();
    EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                            [&](LetterTile* t) { return t->letter == "O" && t->x == tx && t->y == ty; }));
    tapSlot(h, 0);  // empty: nothing happens
    // Twelve tiles, less two placed, plus one given back, make 11. A second tile created by the
    // tap on the empty slot would make it 12.
    EXPECT_EQ(h.game().count<LetterTile>(), 11);
}

TEST(AnswerBoard, AFullRowWithAWrongLetterShakesRedAndBuzzesButIsNoWinAndPlayGoesOn) {
    // The sound switch comes from the save file here, so it is already on when start-up reads it
    // and needs no setting afterwards.
    test::Harness h(withWord("ab").saved("[GLOBALES]\nsonido=1\n"));
    h.toPuzzle();
    ASSERT_TRUE(h.tapTile("B"));
    ASSERT_TRUE(h.tapTile("A"));
    EXPECT_EQ(h.row(), "BA");
    // The shake begins with the tap that fills the row, so the slot is already off its rest
    // position before any further frame is run.
    EXPECT_NE(h.slots()[0]->x, h.slots()[0]->restX);
    for (auto* s : h.slots()) EXPECT_TRUE(s->wrong);  // red while it shakes
    EXPECT_EQ(h.audio.played.back(), "sound_wrong");
    EXPECT_EQ(h.game().count<WinBalloon>(), 0);
    EXPECT_TRUE(h.state().play.gateOpen());
    const int before = h.game().count<LetterTile>();
    h.tapTile(h.all<LetterTile>()[0]->letter);  // no empty slot: the tile stays
    EXPECT_EQ(h.game().count<LetterTile>(), before);
    // Twenty frames outlast the shake. Afterwards the slots must be back at exactly restX, with
    // the red gone.
    h.frames(20);
    for (auto* s : h.slots()) {
        EXPECT_FALSE(s->wrong);
        EXPECT_EQ(s->x, s->restX);
    }
    // The row is emptied by hand because a wrong row keeps its letters. Both slots must be free
    // before A can go first, since a tile takes the first empty slot.
    tapSlot(h, 0);
    tapSlot(h, 1);
    EXPECT_EQ(h.row(), "__");
    ASSERT_TRUE(h.tapTile("A"));
    ASSERT_TRUE(h.tapTile("B"));
    EXPECT_EQ(h.row(), "AB");
    EXPECT_FALSE(h.state().play.gateOpen());
}

// A phone buzzes briefly at a drop, longer at a wrong row and at a win, under the sound switch.
TEST(AnswerBoard, DropsWrongRowsAndWinsBuzzWhereSoundIsOn) {
    for (const bool sound : {true, false}) {
        test::Harness h(withWord("ab").saved(sound ? "[GLOBALES]\nsonido=1\n" : "[GLOBALES]\nsonido=0\n"));
        h.toPuzzle();
        ASSERT_TRUE(h.tapTile("B"));
        ASSERT_TRUE(h.tapTile("A"));  // a full row, wrong
        tapSlot(h, 0);
        tapSlot(h, 1);
        ASSERT_TRUE(h.tapTile("A"));
        ASSERT_TRUE(h.tapTile("B"));  // the win
        // The letter that fills the row gives its own drop buzz before the row is judged, hence
        // two drops and then the verdict, twice over. The two slot taps in between add nothing to
        // the list.
        const std::vector<int> expected{Game::kDropBuzz, Game::kDropBuzz, Game::kWrongBuzz,
                                        Game::kDropBuzz, Game::kDropBuzz, Game::kWinBuzz};
        EXPECT_EQ(h.device.vibrations, sound ? expected : std::vector<int>{}) << sound;
    }
}

TEST(AnswerBoard, TheRightRowEndsPlayWithBalloonBackdropAndVictory) {
    test::Harness h(withWord("sol", "es", kSpanish));
    h.toPuzzle();
    // The switch is set after the puzzle is reached because start-up overwrites it with the value
    // from the save file.
    h.state().player.setSound(1);
    for (const char* ch : {"S", "O", "L"}) ASSERT_TRUE(h.tapTile(ch));
    EXPECT_FALSE(h.state().play.gateOpen());
    auto* balloon = h.find<WinBalloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->x, 290);
    EXPECT_EQ(balloon->y, 162);
    ASSERT_NE(h.find<Backdrop>(), nullptr);
    EXPECT_EQ(h.find<Backdrop>()->x, 0);
    EXPECT_EQ(h.audio.music, "");
    EXPECT_EQ(h.audio.played.back(), "sound_victory");
    // Play is closed: tiles and slots do nothing now.
    const int tiles = h.game().count<LetterTile>();
    h.tapTile(h.all<LetterTile>()[0]->letter);
    tapSlot(h, 0);
    EXPECT_EQ(h.game().count<LetterTile>(), tiles);
    EXPECT_EQ(h.row(), "SOL");
    // The balloon fades in over 7 frames.
    h.frames(10);
    EXPECT_EQ(balloon->alpha, 1);
}

// Without a saved switch the sound is off. The two drops complete the right row, so this covers
// both the drop sound and the victory sound.
TEST(AnswerBoard, WithSoundOffNothingIsHeard) {
    test::Harness h(withWord("ab"));
    h.toPuzzle();
    h.tapTile("A");
    h.tapTile("B");
    tapSlot(h, 0);
    EXPECT_TRUE(h.audio.played.empty());
}

TEST(AnswerBoard, RevealedLettersShowInGreenAndTheirTilesLeaveTheGrid) {
    test::Harness h(withWord("bananabanana"));  // twelve letters: no fillers
    h.frames(3);
    // The hints are marked before the screen opens because the board reads them while it is being
    // built. The first argument is the category and the second the slot; slots 1 and 3 both hold
    // an A.
    h.state().play.markHint(0, 1);
    h.state().play.markHint(0, 3);
    h.game().gotoScreen(Screen::puzzle);
    h.frames(1 + 45);  // past the opening card
    auto s = h.slots();
    EXPECT_TRUE(s[1]->revealed);
    EXPECT_EQ(s[1]->placedLetter, "A");
    EXPECT_FALSE(s[0]->revealed);
    // Two of the twelve tiles are gone. The word has six A's, so four are left to place.
    EXPECT_EQ(h.game().count<LetterTile>(), 10);
    EXPECT_EQ(tileLetters(h).count("A"), 4u);
    tapSlot(h, 1);  // a revealed slot cannot be emptied
    EXPECT_EQ(s[1]->placedLetter, "A");
    const auto& calls = h.draw().calls();
    // The limits on green and red pick out the revealed colour: white text has high green too, but
    // its red is far above 128.
    auto green = std::count_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.type == DrawCall::Text && c.text == "A" && c.style.color.g > 200 && c.style.color.r < 128;
    });
    EXPECT_EQ(green, 2);
    // Not by colour alone: revealed slots show their own frame, with a check.
    auto marked = std::count_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.type == DrawCall::Image && c.image.sprite == "spBTN_input_done" &&
               c.image.frame == AnswerSlot::kRevealedFrame;
    });
    EXPECT_EQ(marked, 2);
    // The letters run in the order of the slots still empty: 0, 2, 4, then 5 to 11. Filling steps
    // over the revealed slots 1 and 3, and the win counts their letters as placed.
    for (const char* ch : {"B", "N", "N", "A", "B", "A", "N", "A", "N", "A"}) ASSERT_TRUE(h.tapTile(ch));
    EXPECT_FALSE(h.state().play.gateOpen());
}

// A row of length zero is full and right from the start, but the row is judged only when a tile is
// released, so play stays open until then. With no slot to take it, the tile stays and the count
// remains 12, all of them fillers.
TEST(AnswerBoard, AnEmptyWordWinsAtTheFirstReleaseAndTheTileStays) {
    test::Harness h;
    h.frames(3);
    h.state().progress.chooseCategory(1);  // categories 1 to 3 ship no words
    h.game().gotoScreen(Screen::puzzle);
    h.frames(1 + 45);  // past the opening card
    EXPECT_EQ(h.find<AnswerBoard>()->length, 0);
    EXPECT_EQ(h.game().count<AnswerSlot>(), 0);
    auto tiles = h.all<LetterTile>();
    ASSERT_EQ(tiles.size(), 12u);
    h.tapTile(tiles[0]->letter);
    EXPECT_FALSE(h.state().play.gateOpen());
    EXPECT_EQ(h.game().count<LetterTile>(), 12);
}

TEST(AnswerBoard, AHyphenIsASlotAndATile) {
    test::Harness h(withWord("zee-egel", "nl", kDutch));
    h.frames(3);
    h.state().replay.playIn(kDutch);  // Dutch is reached through the language buttons
    // The word table applies the language from a timer, not at once. The timer has to run out
    // before the puzzle opens, or the board would be built from the previous language's words; the
    // two frames give it that time.
    h.find<WordTable>()->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.frames(2);
    h.game().gotoScreen(Screen::puzzle);
    h.frames(1 + 45);  // past the opening card
    EXPECT_EQ(h.slots()[3]->rightLetter, "-");
    // Exactly one hyphen means that it comes from the word and that no filler is a hyphen.
    EXPECT_EQ(tileLetters(h).count("-"), 1u);
}

TEST(AnswerBoard, WinFormShowsTheWordInGreenAndRipplesLeftToRight) {
    test::Harness h(withWord("cat"));
    h.toPuzzle();
    // The tiles of the board in play are counted first, because the win form is created on top of
    // the puzzle screen and must add none.
    const int tiles = h.game().count<LetterTile>();
    h.game().create<AnswerBoard>(0, 430, BoardForm::win);
    auto s = h.slots();
    ASSERT_EQ(s.size(), 3u);
    for (auto* slot : s) {
        EXPECT_TRUE(slot->revealed);
        EXPECT_EQ(slot->placedLetter, slot->rightLetter);
        EXPECT_EQ(slot->depth, draw_order::kWinLetters);
        EXPECT_EQ(slot->y, 430);
    }
    EXPECT_EQ(h.game().count<LetterTile>(), tiles);  // no tiles in the win form
    // At 60 frames a second a fifth of a second is 12 frames, so slot 0 starts on the twelfth. An
    // eighth is 7.5 frames, which takes 8 whole ones, so slots 1 and 2 follow at frames 20 and 28.
    // Checking the next slot at each step shows that they do not start together.
    h.frames(11);
    EXPECT_FALSE(s[0]->inflating);
    h.frames(1);  // a fifth of a second after the build
    EXPECT_TRUE(s[0]->inflating);
    EXPECT_FALSE(s[1]->inflating);
    h.frames(8);  // then every eighth of a second
    EXPECT_TRUE(s[1]->inflating);
    EXPECT_FALSE(s[2]->inflating);
    h.frames(8);
    EXPECT_TRUE(s[2]->inflating);
}

TEST(AnswerBoard, AWrongFullRowShakesAndBuzzesButKeepsItsLetters) {
    for (bool sound : {true, false}) {
        test::Harness h(withWord("AB").saved(sound ? "[GLOBALES]\nsonido=1\n" : ""));
        h.toPuzzle();
        ASSERT_TRUE(h.tapTile("B"));
        ASSERT_TRUE(h.tapTile("A"));
        EXPECT_EQ(h.row(), "BA");
        EXPECT_EQ(std::count(h.audio.played.begin(), h.audio.played.end(), "sound_wrong"), sound ? 1 : 0);
        std::vector<AnswerSlot*> s = h.slots();
        // The offsets are gathered over 17 frames because a shaking slot may pass through its rest
        // position in any single one.
        bool moved = false;
        for (int i = 0; i < 17; ++i) {
            h.frames(1);
            moved |= s[0]->x != s[0]->restX;
        }
        EXPECT_TRUE(moved);
        // The shake ends on this eighteenth frame. The comparison is exact, so the slot must be
        // set back to restX and not merely come close to it.
        h.frames(1);
        EXPECT_EQ(s[0]->x, s[0]->restX);
        EXPECT_EQ(s[1]->x, s[1]->restX);
        EXPECT_EQ(h.row(), "BA");
        EXPECT_TRUE(h.state().play.gateOpen());
    }
}

TEST(AnswerBoard, ATileShowsItIsPressedUntilTheFingerLeavesOrLifts) {
    test::Harness h;
    h.toPuzzle();
    LetterTile& tile = *h.all<LetterTile>()[0];
    // The bounds are copied while the tile is at rest, so the later points do not depend on how it
    // looks when pressed. Their middle is used so that the press does not rely on where in the
    // tile its x and y lie.
    const Rect r = tile.bounds();
    h.press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    EXPECT_EQ(tile.frame, LetterTile::kPressedFrame);
    h.move(r.x2 + 100, r.y2 + 100);
    EXPECT_EQ(tile.frame, 0);
    // The finger is lifted outside the tile, so the tile is not placed and can be pressed again
    // once the gate is closed.
    h.release(r.x2 + 100, r.y2 + 100);
    h.state().play.closeGate();
    h.press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    EXPECT_EQ(tile.frame, 0);  // closed play shows nothing either
}

}  // namespace
}  // namespace kv
