// Replaying a solved level in another language: the language and replay
// state (idioma, lastidioma, winr, the completion flags) and the level
// counter's changes around a replay.
#pragma once
#include "core/game.h"

namespace kv {

// Leaving the puzzle by back during a replay ends it: the player's language
// comes back, the level counter steps up to its saved value again and the
// completion flags clear. Outside a replay nothing changes.
void endReplayByBack(Game& game);

}  // namespace kv
