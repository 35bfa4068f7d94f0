// Where the back paths lead: leaving a screen by back.
#pragma once
#include "core/game.h"

namespace kv {

// A replay in another language ends first, then the music stops and the
// game goes to `to`.
void leaveByBack(Game& game, Screen to);

}  // namespace kv
