// What the home screen is built from, in order, and its link buttons.
#include "screens/home_screen.h"

#include "core/controllers.h"
#include "outreach/control_pub.h"
#include "puzzle/chapter_card.h"
#include "screens/back_button.h"
#include "screens/options_button.h"
#include "screens/puzzle_screen.h"

namespace kv {

// Fills the home screen with its controllers, art and buttons, and gives the privacy button its
// language and its action. The button's image frame is the language number, read once at creation.
void oPrivPolicy::create() {
    StandardButton::create();
    frame = G().idioma;
}

void oPrivPolicy::action() {
    // The address comes from the advert controller object; while none exists, the tap opens
    // nothing.
    if (const obj_control_pub* pub = game().first<obj_control_pub>())
        game().device().openAddress(pub->privacyAddress());
}

void buildHomeScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<controller_Map>(0, 0);
    game.create<obj_background>(0, 0);
    // The only element here given its own depth; the others keep the one from their constructor.
    game.createAt<oHudFondoCuadrado>(290, 360, -2000);
    game.create<oDrawCap>(0, 0);
    game.create<hud_catagory>(290, 640);
    game.create<obj_options>(522, 58);
    game.create<btn_back>(58, 58);
    game.create<oRedF>(200, 800);
    game.create<oRedI>(380, 800);
    game.create<oPrivPolicy>(290, 930);
}

}  // namespace kv
