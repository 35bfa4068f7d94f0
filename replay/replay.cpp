// The replay state's changes.
#include "replay/replay.h"

#include "content/word_tables.h"

namespace kv {

void endReplayByBack(Game& game) {
    GameState& g = game.state;
    if (g.replay.wordLanguage() == g.player.language()) return;
    if (auto* words = game.first<WordTable>()) words->startTimer(LevelTextTable::kApplyLanguage, 1);
    g.progress.solveLevel();
    g.replay.clearCompletions();
    g.replay.end(g.player.language());
}

}  // namespace kv
