// The answer board: a row of answer slots, one per character of the word,
// and 12 letter tiles below it holding the word's letters among fillers.
#pragma once
#include <string>
#include <vector>

#include "core/game.h"
#include "puzzle/dancer.h"

namespace kv {

// One answer slot. Built on the settling dancer so an inflation always
// returns to the slot's fit scale.
class btn_input_done : public btn_dancer_cross {
public:
    KV_KIND(btn_input_done)
    btn_input_done() { sprite = "spBTN_input_done"; }
    void press() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;

    std::string c;                    // the right letter
    std::string csel;                 // the letter placed in it, "" when empty
    int bdone = 0;                    // 1: revealed by a hint, or the win form; shows c, cannot be emptied
    double btntx = 100, btnty = 100;  // where the placed letter's tile stood
};

// One letter tile; its position is its top-left corner.
class btn_input : public Obj {
public:
    KV_KIND(btn_input)
    btn_input() { sprite = "spBTN_input"; }
    void release() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override;

    std::string c;
};

class hud_input_bck_MAMA : public Obj {
public:
    KV_KIND(hud_input_bck_MAMA)
    void create() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;

    std::string txt;  // the answer, upper-cased
    int l = 0;        // its length in characters

    static constexpr int kTileCount = 12;
    static constexpr int kTileColumns = 6;
    static constexpr double kTileRowY = 800;

private:
    void buildSlots(const std::vector<std::string>& letters, bool winForm);
    void buildTiles(const std::vector<std::string>& letters);
    int ripple_ = 0;  // win form: the next slot to pulse
};

// After every placed letter: a complete, correct row ends play.
void GAME_win_check(Game& game);

// The filler letters of a language, as capitals.
const std::vector<std::string>& fillerLetters(int language);

}  // namespace kv
