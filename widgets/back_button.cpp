// On-screen back button.
#include "widgets/back_button.h"

namespace kv {

void BackButton::create() {
    StandardButton::create();
    if (game().onScreen(Screen::lvlMap)) G().back = 0;
    frame = G().back == 0 ? 1 : 0;
}

void BackButton::action() {
    // Only a screen with nothing open on it is left this way.
    if (G().back != 1 || G().Gcanplay != 1) return;
    game().audio().stopMusic();
    G().back = 0;
    game().hooks.leaveByBack(game().onScreen(Screen::lvlMap) ? Screen::lvlMaster : Screen::lvlMap);
}

}  // namespace kv
