// What the puzzle screen is built from, in order.
#include "screens/puzzle_screen.h"

#include "core/controllers.h"
#include "puzzle/answer_board.h"
#include "puzzle/level_pictures.h"

namespace kv {

void buildPuzzleScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<controller_Level>(0, 0);
    game.create<obj_background>(0, 0);
    createLevelPictures(game);
    game.create<hud_input_bck_MAMA>(0, kBoardY);
}

}  // namespace kv
