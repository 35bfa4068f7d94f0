// What each screen is built from, in order. The order of creation is part of
// the behaviour: a card set up after the board closes the gate the board opened.
#pragma once
#include "core/game.h"

namespace kv {

void buildStartScreen(Game& game);
void buildHomeScreen(Game& game);
void buildPuzzleScreen(Game& game);
void buildChapterScreen(Game& game);
void buildMoreGamesScreen(Game& game);
// Nothing in the game leads here.
void buildDailyGameScreen(Game& game);

}  // namespace kv
