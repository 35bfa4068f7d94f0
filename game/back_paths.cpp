// Back paths.
#include "game/back_paths.h"

#include "content/replay/replay.h"
#include "puzzle/clue_hint.h"
#include "puzzle/credits_dialog.h"

namespace kv {

void obj_backspace::create() {
    persistent = true;
    G().back = 0;
}

void obj_backspace::keyReleased(int key) {
    if (key != kKeyBack) return;
    switch (G().back) {
        case 4:  // the credits dialog
            closeCreditsDialog(game());
            return;
        case 5:  // the clue popup
            closeCluePopup(game());
            return;
        default:
            return;
    }
}

void leaveByBack(Game& game, Screen to) {
    endReplayByBack(game);
    game.gotoScreen(to);
    game.audio().stopMusic();
    game.g.back = 0;
}

}  // namespace kv
