// The replay state's changes.
#include "replay/replay.h"

#include "content/word_tables.h"

namespace kv {

void endReplayByBack(Game& game) {
    GameState& g = game.g;
    if (g.idioma == g.lastidioma) return;
    g.idioma = g.lastidioma;
    if (auto* words = game.first<WordTable>()) words->startTimer(LevelTextTable::kApplyLanguage, 1);
    ++g.levelCounter();
    g.clearCompletionFlags();
    g.winr = 0;
}

}  // namespace kv
