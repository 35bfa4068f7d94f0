// The hand-over from a solved board to what follows the win.
#pragma once
#include "core/game.h"

namespace kv {

// Called by the win check once the row is complete and right; the win-time
// sequence starts one frame later.
void startWinTimeSequence(Game& game);

}  // namespace kv
