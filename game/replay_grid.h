// The grid of other languages over the win panel, and the language grid of
// the options panel: both are the language buttons of the replay, set out
// on the options panel's plate.
#pragma once
#include "core/game.h"

namespace kv {

// The repeat button's grid: the six buttons, the dialog back button and the
// plate titled "Language" over the win panel, whose buttons go away.
void openReplayGrid(Game& game);
// The grid closes by back; the win panel's buttons come back.
void closeReplayGrid(Game& game, int backdropDepth);
// The options panel's language entry.
void showOptionsLanguageGrid(Game& game);

}  // namespace kv
