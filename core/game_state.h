// The game's state, grouped by who changes it, and its dump under the names
// the game documents.
#pragma once
#include <ostream>

#include "core/back_path.h"
#include "core/game_limits.h"
#include "core/play_state.h"
#include "core/player_settings.h"
#include "core/progress.h"
#include "core/replay_state.h"

namespace kv {

struct GameState {
    PlayState play;
    Progress progress;
    PlayerSettings player;
    ReplayState replay;
    BackPath back;

    // One "name=value" line per variable, arrays comma-separated.
    void dump(std::ostream& out) const;
};

}  // namespace kv
