// The save notice.
#include "game/save_notice.h"

#include "content/content_data.h"
#include "core/game_limits.h"

namespace kv {

const char* SaveNotice::textKey(IniFailure::Kind kind) {
    switch (kind) {
        case IniFailure::Kind::Unreadable:
            return "saveUnreadable";
        case IniFailure::Kind::InUse:
            return "saveInUse";
        case IniFailure::Kind::NoSpace:
            return "saveNoSpace";
        case IniFailure::Kind::ReadOnly:
            return "saveReadOnly";
        case IniFailure::Kind::Other:
            // Leaves the switch for the general text, which a value outside the list would get
            // too.
            break;
    }
    return "saveFailed";
}

void SaveNotice::tell(Game& game, IniFailure::Kind kind) {
    // insert reports false for a kind already told. The kind is noted before the box opens, so a
    // missing text is not tried again.
    if (!told_.insert(kind).second) return;
    game.runLater(1, [&game, key = std::string(textKey(kind))] {
        const int language = game.state.replay.wordLanguage();
        // Checked before the cast, which would turn -1 into a huge index.
        if (language < 0 || language >= kLanguages) return;
        const auto& texts = game.content().texts[static_cast<std::size_t>(language)];
        const auto text = texts.find(key);
        if (text != texts.end()) game.messageBox(text->second);
    });
}

}  // namespace kv
