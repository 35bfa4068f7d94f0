// The game put together: its screens in order, what each is built from, and
// the hooks that let one subsystem hand over to another.
#pragma once
#include "core/game.h"

namespace kv {

// Adds the screen table to a new game and connects its hooks; call once,
// before Game::start().
void assemble(Game& game);

}  // namespace kv
