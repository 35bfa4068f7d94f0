// The clue: a button that unlocks 30 s after the puzzle screen starts and
// from then on opens a popup with the level's clue at every use.
#pragma once
#include <string>

#include "widgets/standard_button.h"

namespace kv {

class ClueButton : public StandardButton {
public:
    KV_KIND("btn_call")
    ClueButton() {
        sprite = "btn_call";
        gated = gatedLeave = true;
        timerCount = 3;
    }
    void create() override;
    void timer(int n) override;
    void press() override;
    void describe(FieldWriter& out) const override;

    int unlockWait = seconds(30);  // the wait before it unlocks (the game's helpt)
    bool locked = true;            // calling in dumps

    static constexpr int kUnlock = 1;

protected:
    void action() override;
};

// The popup with the clue, upper-cased.
class CluePopup : public Obj {
public:
    KV_KIND("obj_pista")
    CluePopup() { sprite = "obj_pista"; }
    void create() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("txt", clue); }

    std::string clue;  // txt in dumps

    // The body below the title band that the clue fills, around the popup's
    // centre, and how far the clue may grow to fill it.
    static constexpr double kClueRoomWidth = 380, kClueRoomHeight = 260, kClueBodyDy = 0;
    static constexpr double kClueLargest = 1.3;
};

// Closes the popup.
class ClueCloseButton : public StandardButton {
public:
    KV_KIND("obj_ok")
    ClueCloseButton() {
        sprite = "obj_ok";
        frame = 1;
        timerCount = 2;
    }

protected:
    void action() override;
};

// Removes the popup, its OK button and the backdrop and opens play again.
void closeCluePopup(Game& game);

}  // namespace kv
