// The on-screen back button: leaves the puzzle for home, or home for the start screen.
#pragma once
#include "screens/standard_button.h"

namespace kv {

class btn_back : public StandardButton {
public:
    KV_KIND(btn_back)
    btn_back() {
        sprite = "spr_back";
        gated = gatedLeave = true;
        timerCount = 3;
    }
    void create() override;

protected:
    void action() override;
};

// Leaving a screen by back: a replay in another language ends first (the
// level counter goes back up to its saved value), then the music stops and
// the game goes to `screen`.
void leaveByBack(Game& game, const std::string& screen);

}  // namespace kv
