// The answer board: a row of answer slots, one per character of the word,
// and 12 letter tiles below it holding the word's letters among fillers.
// At a keyboard, typed letters and Delete play it as taps would.
#pragma once
#include <string>
#include <vector>

#include "core/game.h"
#include "puzzle/dancer.h"

namespace kv {

// One answer slot. Built on the settling dancer so an inflation always
// returns to the slot's fit scale.
class AnswerSlot : public SettlingDancer {
public:
    KV_KIND("btn_input_done")
    AnswerSlot() { sprite = "spBTN_input_done"; }
    void press() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;

    std::string rightLetter;          // c in dumps
    std::string placedLetter;         // csel in dumps: the letter placed in it, "" when empty
    bool revealed = false;            // bdone in dumps: by a hint, or the win form; shows the right letter for good
    double tileX = 100, tileY = 100;  // where the placed letter's tile stood
    double restX = 0;                 // its place in the row, which a shake moves it around
    int placedOrder = 0;              // the board's count when its letter was placed: Delete takes the latest
    bool wrong = false;               // red while the board shakes a wrong full row

    static constexpr int kRevealedFrame = 1, kWrongFrame = 2;
};

// One letter tile; its position is its top-left corner. A release asks the
// board to place its letter.
class LetterTile : public Obj {
public:
    KV_KIND("btn_input")
    LetterTile() { sprite = "spBTN_input"; }
    void press() override;
    void release() override;
    void leave() override { frame = 0; }
    // What a tap does: while play is open, drops the letter into the first
    // empty slot and leaves the grid.
    void drop();
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;

    std::string letter;  // c in dumps

    static constexpr int kPressedFrame = 1;  // pushed down while a finger is on it
};

// What placing a letter came to.
enum class PlaceOutcome {
    NoEmptySlot,  // every slot was filled: nothing placed, the tile stays
    Placed,       // placed; slots are still empty
    RowFull,      // placed, and the row is full but wrong
    Solved,       // placed, and the row spells the word
};

// The answer board's two forms: the one the player fills, and the solved
// word on the win panel, which has no tiles and takes no input.
enum class BoardForm { play, win };

// The answer board: builds the slots and tiles, places letters in slots and
// takes them back.
class AnswerBoard : public Obj {
public:
    KV_KIND("hud_input_bck_MAMA")
    explicit AnswerBoard(BoardForm form = BoardForm::play) : winForm_(form == BoardForm::win) {}
    void create() override;
    void step() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    // A typed letter drops the first free tile carrying it; Delete takes the
    // last placed letter back.
    void textTyped(const std::string& text) override;
    void keyPressed(int key) override;

    // Drops a letter into the first empty slot, remembering where its tile
    // stood, then runs the win check (also when nothing was placed).
    PlaceOutcome place(const std::string& letter, double tileX, double tileY);
    // Takes a placed letter back: a tile with it comes back where its tile
    // stood. False when the slot is empty or revealed.
    bool takeBack(AnswerSlot& slot);

    std::string word;  // txt in dumps: the answer, upper-cased
    int length = 0;    // l in dumps: its length in characters

    static constexpr int kTileCount = 12;
    static constexpr int kTileColumns = 6;
    static constexpr double kTileRowY = 800;

private:
    void buildSlots(const std::vector<std::string>& letters);
    void buildTiles(const std::vector<std::string>& letters);
    // The tile a tap could reach first with this letter: row by row, left to right.
    LetterTile* firstTileWith(const std::string& letter);
    void shake();
    int ripple_ = 0;  // win form: the next slot to pulse
    int shake_ = 0;   // frames left of the wrong row's shake
    bool winForm_;
    int placements_ = 0;
};

// The letters in the answer slots, in word order ("" for an empty slot).
std::vector<std::string> placedLetters(const Game& game);
// The win rule: every character of the word stands in its own slot.
bool spellsWord(const std::vector<std::string>& placed, const std::string& word);

// After every placed letter: a complete, correct row ends play and hands
// over to what follows a win (GAME_win_check).
void checkForWin(Game& game);

// The filler letters of a language, as capitals.
const std::vector<std::string>& fillerLetters(int language);

}  // namespace kv
