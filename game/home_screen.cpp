// What the home screen is built from, in order.
#include "core/controllers.h"
#include "core/layers.h"
#include "game/screen_builders.h"
#include "outreach/home_links.h"
#include "puzzle/chapter_card.h"
#include "screens/back_button.h"
#include "screens/background.h"
#include "screens/options/options_panel.h"

namespace kv {

// Builds the home screen from top to bottom, with device set-up and the text defaults in place
// before the elements that draw.
void buildHomeScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    // Opens the play gate, so it comes before the card, which can close it again.
    game.create<controller_Map>(0, 0);
    game.create<obj_background>(0, 0);
    game.create<obj_title>(kCentreX, 145);
    game.createAt<oHudFondoCuadrado>(kCentreX, 360, layer::kCard);
    game.create<oDrawCap>(0, 0);
    game.create<hud_catagory>(kCentreX, 640);
    // Options and back mirror each other, 232 either side of the centre at 290.
    game.create<obj_options>(522, obj_options::kRestY);
    game.create<btn_back>(58, obj_options::kRestY);
    game.create<oRedF>(200, 800);
    game.create<oRedI>(380, 800);
    game.create<oPrivPolicy>(kCentreX, 930);
}

}  // namespace kv
