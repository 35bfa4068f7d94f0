// How a replay ends.
#include "replay/replay.h"

#include "content/word_tables.h"

namespace kv {

// Both ways out of a replay meet in endReplay; leaving by back first restores the level counter
// and completion flags, unless the two languages already match.
void endReplay(Game& game) {
    GameState& g = game.state;
    g.replay.end(g.player.language());
    if (auto* words = game.first<WordTable>()) words->startTimer(LevelTextTable::kApplyLanguage, 1);
}

void endReplayByBack(Game& game) {
    GameState& g = game.state;
    if (g.replay.wordLanguage() == g.player.language()) return;
    g.progress.solveLevel();
    g.replay.clearCompletions();
    endReplay(game);
}

}  // namespace kv
