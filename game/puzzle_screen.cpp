// What the puzzle screen is built from, in order.
#include "core/controllers.h"
#include "core/layers.h"
#include "game/screen_builders.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/clue_hint.h"
#include "puzzle/letter_hints.h"
#include "puzzle/level_pictures.h"
#include "screens/back_button.h"
#include "screens/background.h"
#include "screens/effects.h"
#include "screens/options/options_panel.h"

namespace kv {

namespace {
// Where the answer row stands.
constexpr double kBoardY = 650;
constexpr double kHintRowY = 745;
}  // namespace

void buildPuzzleScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<controller_Level>(0, 0);
    game.create<obj_background>(0, 0);
    createLevelPictures(game);
    game.create<obj_info>(66, 313);  // on the plate's rail, where a release keeps the enlarged view open
    // Back and options above the plate, as on the home screen.
    game.create<obj_options>(522, obj_options::kRestY);
    game.create<btn_back>(58, obj_options::kRestY);
    // The hints, between the answer row and the tiles: the two letter hints
    // to the left (the free hint's balloon opens to its right), the clue to the right.
    game.create<btn_callv4vc>(80, kHintRowY);
    game.create<btn_call2>(176, kHintRowY);
    game.create<btn_call>(506, kHintRowY);
    game.create<hud_input_bck_MAMA>(0, kBoardY);
    game.createAt<obj_trans>(0, 0, layer::kFadeIn);
    // Set up after the board, so the gate the board opened stays closed under the card.
    game.createAt<oHudFondoCuadrado>(kCentreX, 351, layer::kCard);
    game.create<oDrawCap>(0, 0);
}

}  // namespace kv
