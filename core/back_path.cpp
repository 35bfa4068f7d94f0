// The back key and a dialog's back button run what the open element registered.
#include "core/back_path.h"

#include "core/game.h"

namespace kv {

namespace {
void leaveScreen(Game& game) {
    if (game.state.play.gateOpen()) game.hooks.leaveByBack(Screen::home);
}
}  // namespace

void BackPath::clear() { open(BackState::none, {}); }

void BackPath::toScreen() { open(BackState::screen, leaveScreen); }

void BackPath::open(BackState state, Action byKey, Action byButton) {
    state_ = state;
    byKey_ = std::move(byKey);
    byButton_ = std::move(byButton);
}

// The actions are copied first: closing sets the next back path while they run.
void BackPath::backKey(Game& game) const {
    if (Action act = byKey_) act(game);
}

void BackPath::dialogBack(Game& game) const {
    if (Action act = byButton_) act(game);
}

}  // namespace kv
