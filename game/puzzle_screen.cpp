// What the puzzle screen is built from, in order.
#include "core/controllers.h"
#include "core/layers.h"
#include "game/screen_builders.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/level_pictures.h"
#include "screens/back_button.h"
#include "screens/background.h"
#include "screens/effects.h"

namespace kv {

namespace {
// Where the answer row stands.
constexpr double kBoardY = 650;
}  // namespace

void buildPuzzleScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<controller_Level>(0, 0);
    game.create<obj_background>(0, 0);
    createLevelPictures(game);
    game.create<obj_info>(56, 313);
    game.create<btn_back>(50, 40);
    game.create<hud_input_bck_MAMA>(0, kBoardY);
    game.createAt<obj_trans>(0, 0, layer::kFadeIn);
    // Set up after the board, so the gate the board opened stays closed under the card.
    game.createAt<oHudFondoCuadrado>(324, 261, layer::kCard);
    game.create<oDrawCap>(0, 0);
}

}  // namespace kv
