// What the chapter screen is built from, in order: the finished chapter's
// card leaves to the left, the next chapter's card comes in from the right.
#include "puzzle/chapter_screen.h"

#include "core/controllers.h"
#include "puzzle/chapter_card.h"
#include "puzzle/win_panel.h"
#include "screens/puzzle_screen.h"

namespace kv {

void buildChapterScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<obj_background>(0, 0);
    game.createAt<oHudFondoCuadradoWin>(290, 400, -2000);
    game.createAt<oHudFondoCuadrado>(290 + 600, 400, -2000);
    game.create<oDrawCap>(0, 0);
    btn_next* next = game.create<btn_next>(290, 760);
    next->visible = false;  // until the card has settled
}

}  // namespace kv
