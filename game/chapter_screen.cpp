// What the chapter screen is built from, in order: the finished chapter's
// card leaves to the left, the next chapter's card comes in from the right.
#include "core/controllers.h"
#include "core/layers.h"
#include "game/screen_builders.h"
#include "puzzle/chapter_card.h"
#include "puzzle/win_panel.h"
#include "screens/background.h"

namespace kv {

void buildChapterScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<obj_background>(0, 0);
    game.createAt<oHudFondoCuadradoWin>(kCentreX, 400, layer::kCard);
    game.createAt<oHudFondoCuadrado>(kCentreX + 600, 400, layer::kCard);
    game.create<oDrawCap>(0, 0);
    btn_next* next = game.create<btn_next>(kCentreX, 760);
    next->visible = false;  // until the card has settled
}

}  // namespace kv
