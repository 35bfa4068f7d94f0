// How a replay ends: by NEXT on the win panel, or by leaving the puzzle
// by back. The replay state itself (idioma, winr, the completion flags) is
// core/replay_state.h; the language buttons that begin one, language_buttons.h.
#pragma once
#include "core/game.h"

namespace kv {

// Back to the player's own language, the word table following in the next
// frame, with nothing left to replay.
void endReplay(Game& game);

// Leaving the puzzle by back during a replay ends it: the player's language
// comes back, the level counter steps up to its saved value again and the
// completion flags clear. Outside a replay nothing changes.
void endReplayByBack(Game& game);

}  // namespace kv
