// Back paths: the back key runs what the open element registered, and
// leaving a screen by back.
#include "game/back_key.h"

#include "replay/replay.h"

namespace kv {

void BackKeyHandler::create() {
    persistent = true;
    state().back.clear();
}

void BackKeyHandler::keyReleased(int key) {
    if (key == kKeyBack) state().back.backKey(game());
}

void leaveByBack(Game& game, Screen to) {
    endReplayByBack(game);
    game.gotoScreen(to);
    game.audio().stopMusic();
    game.state.back.clear();
}

}  // namespace kv
