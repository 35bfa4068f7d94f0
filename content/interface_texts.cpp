// Interface text table.
#include "content/interface_texts.h"

#include "content/content_data.h"

namespace kv {

// Keeps one language's interface texts and looks them up by key. create and timer 7 both start a
// timer numbered with the language code, and that timer copies the language's texts in. Until then
// every key gives "".
void InterfaceTextTable::create() {
    persistent = true;
    const int language = state().replay.wordLanguage();
    if (language >= 0 && language < kLanguages) startTimer(language, 1);
}

void InterfaceTextTable::timer(int n) {
    if (n == kApplyLanguage) {
        const int language = state().replay.wordLanguage();
        if (language >= 0 && language < kLanguages) startTimer(language, 1);
    } else if (n >= 0 && n < kLanguages) {
        texts_ = game().content().texts[static_cast<std::size_t>(n)];
        language_ = n;
    }
}

void InterfaceTextTable::describe(FieldWriter& out) const { out.field("language", language_); }

const std::string& InterfaceTextTable::text(const std::string& key) const {
    // Static because a reference is returned. References into texts_ last only until the next
    // language is copied in.
    static const std::string empty;
    auto it = texts_.find(key);
    return it == texts_.end() ? empty : it->second;
}

const std::string& interfaceText(const Game& game, const std::string& key) {
    static const std::string empty;
    const InterfaceTextTable* t = game.first<InterfaceTextTable>();
    return t ? t->text(key) : empty;
}

}  // namespace kv
