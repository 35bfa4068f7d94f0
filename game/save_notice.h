// Telling the player that progress is not being saved, and why, in the
// game's own words: a player started from a menu never sees the terminal.
#pragma once
#include <set>

#include "core/game.h"
#include "platform/ini_store.h"

namespace kv {

class SaveNotice {
public:
    // Shows a message box for this kind of trouble, in the language the
    // game's texts are shown in, the first time it happens in a run. The box
    // opens in the next frame, so that trouble found while the game starts
    // is told once the language is known.
    void tell(Game& game, IniFailure::Kind kind);

    // The interface text key that tells of a kind of trouble.
    static const char* textKey(IniFailure::Kind kind);

private:
    std::set<IniFailure::Kind> told_;
};

}  // namespace kv
