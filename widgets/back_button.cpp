// On-screen back button.
#include "widgets/back_button.h"

namespace kv {

void BackButton::create() {
    StandardButton::create();
    if (game().onScreen(Screen::lvlMap)) G().back.clear();
    frame = G().back.state() == BackState::none ? 1 : 0;
}

void BackButton::action() {
    // Only a screen with nothing open on it is left this way.
    if (G().back.state() != BackState::screen || !G().play.gateOpen()) return;
    game().audio().stopMusic();
    G().back.clear();
    game().hooks.leaveByBack(game().onScreen(Screen::lvlMap) ? Screen::lvlMaster : Screen::lvlMap);
}

}  // namespace kv
