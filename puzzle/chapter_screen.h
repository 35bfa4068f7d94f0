// The chapter screen, shown after every tenth solved level.
#pragma once
#include "core/game.h"

namespace kv {

void buildChapterScreen(Game& game);

}  // namespace kv
