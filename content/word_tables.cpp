// Word and clue tables and their lookups.
#include "content/word_tables.h"

#include "content/content_data.h"

namespace kv {

// Holds the words or clues of one language for lookup by level. Timer 7 reads the current word
// language and starts a timer numbered with its code, which fills the entries from source, the one
// part WordTable and ClueTable supply.
void LevelTextTable::create() {
    persistent = true;
    startTimer(kApplyLanguage, 1);
}

void LevelTextTable::timer(int n) {
    if (n == kApplyLanguage) {
        // The fill timer's number is the language code.
        const int language = state().replay.wordLanguage();
        if (language >= 0 && language < kLanguages) startTimer(language, 1);
        return;
    }
    if (n < 0 || n >= kLanguages) return;
    const std::vector<std::string>& texts = source(n);
    // Every entry is written, with "" past the end of a short list, so nothing of the previous
    // language remains.
    for (int i = 0; i < kLevels; ++i)
        entries_[static_cast<std::size_t>(i)] =
            i < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(i)] : "";
    language_ = n;
}

void LevelTextTable::describe(FieldWriter& out) const { out.field("language", language_); }

std::string LevelTextTable::lookup(int category, int level) const {
    if (category < 0 || category >= kCategories) return "";
    // The category must be checked first, since it indexes kCategoryLevels here.
    if (level < 0 || level >= kCategoryLevels[category]) return "wrong id";
    return category == 0 ? entries_[static_cast<std::size_t>(level)] : "";
}

const std::vector<std::string>& WordTable::source(int language) const {
    return game().content().words[static_cast<std::size_t>(language)];
}

const std::vector<std::string>& ClueTable::source(int language) const {
    return game().content().clues[static_cast<std::size_t>(language)];
}

std::string levelWord(const Game& game, int category, int level) {
    const WordTable* t = game.first<WordTable>();
    // Without a word table in the game the answer is "", not "wrong id".
    return t ? t->lookup(category, level) : "";
}

std::string levelClue(const Game& game, int category, int level) {
    const ClueTable* t = game.first<ClueTable>();
    return t ? t->lookup(category, level) : "";
}

}  // namespace kv
