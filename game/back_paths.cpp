// Back paths.
#include "game/back_paths.h"

#include "content/replay/replay.h"

namespace kv {

void leaveByBack(Game& game, Screen to) {
    endReplayByBack(game);
    game.gotoScreen(to);
    game.audio().stopMusic();
    game.g.back = 0;
}

}  // namespace kv
