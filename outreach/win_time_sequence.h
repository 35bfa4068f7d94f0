// The hand-over from a solved board to what follows the win.
#pragma once
#include "core/game.h"

namespace kv {

// Once the row is complete and right: one frame later the advertising
// controller's pause before the win panel begins.
void startWinTimeSequence(Game& game);

}  // namespace kv
