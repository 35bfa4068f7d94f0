// The puzzle screen: what it is built from, in order, and what it does as it starts.
#include "core/draw_order.h"
#include "game/every_screen.h"
#include "game/screen_builders.h"
#include "options/options_panel.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/clue_hint.h"
#include "puzzle/letter_hints.h"
#include "puzzle/level_pictures.h"
#include "widgets/back_button.h"
#include "widgets/background.h"
#include "widgets/effects.h"

namespace kv {

namespace {
// A visit begins with no credits to refund and the back key leading home.
class PuzzleScreenStart : public Obj {
public:
    KV_KIND("controller_Level")
    void create() override;
};

void PuzzleScreenStart::create() {
    setDrawingDefaults(game());
    state().play.clearHintRefund();
    state().back.toScreen();
}

// Where the answer row stands.
constexpr double kBoardY = 650;
constexpr double kHintRowY = 745;
}  // namespace

void buildPuzzleScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<PuzzleScreenStart>(0, 0);
    game.create<Background>(0, 0);
    createLevelPictures(game);
    game.create<PictureInfoButton>(66, 313);  // on the plate's rail, where a release keeps the enlarged view open
    // Back and options above the plate, as on the home screen.
    game.create<OptionsGear>(522, OptionsGear::kRestY);
    game.create<BackButton>(58, OptionsGear::kRestY);
    // The hints, between the answer row and the tiles: the two letter hints
    // to the left (the free hint's balloon opens to its right), the clue to the right.
    game.create<PaidHintButton>(80, kHintRowY);
    game.create<FreeHintButton>(176, kHintRowY);
    game.create<ClueButton>(506, kHintRowY);
    game.create<AnswerBoard>(0, kBoardY);
    game.createAt<LevelTitleCover>(0, 0, draw_order::kFadeIn);
    // Set up after the board, so the gate the board opened stays closed under the card.
    game.createAt<ChapterCard>(kCentreX, 351, draw_order::kCard);
    game.create<ChapterCardText>(0, 0);
}

}  // namespace kv
