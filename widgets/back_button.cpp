// On-screen back button.
#include "widgets/back_button.h"

namespace kv {

void BackButton::create() {
    StandardButton::create();
    if (game().onScreen(Screen::home)) state().back.clear();
    frame = state().back.state() == BackState::none ? 1 : 0;
}

void BackButton::action() {
    // Only a screen with nothing open on it is left this way.
    if (state().back.state() != BackState::screen || !state().play.gateOpen()) return;
    game().audio().stopMusic();
    state().back.clear();
    game().hooks.leaveByBack(game().onScreen(Screen::home) ? Screen::start : Screen::home);
}

}  // namespace kv
