// Language grids.
#include "game/replay_grid.h"

#include "core/layers.h"
#include "options/options_panel.h"
#include "puzzle/win_panel.h"
#include "replay/language_buttons.h"
#include "widgets/dialog_back_button.h"
#include "widgets/effects.h"

namespace kv {

namespace {
// Over the win panel, each part on top of the one before.
constexpr int kGridDim = -999003, kGridPlate = -999004, kGridBack = -999005, kGridButtons = -999006;
}  // namespace

void openReplayGrid(Game& game) {
    createLanguageButtons(game, {{{192, 230}, {384, 230}, {192, 422}, {384, 422}, {192, 614}, {384, 614}}},
                          kGridButtons);
    game.createAt<DialogBackButton>(kCentreX, 800, kGridBack);
    game.createAt<OptionsPanelPlate>(kCentreX, 366, kGridPlate)->languageTitle = true;
    setBackdropDepth(game, kGridDim);
    game.g.back = 7;
    removeWinPanelButtons(game);
}

void closeReplayGrid(Game& game, int backdropDepth) {
    game.destroyAll<OptionsPanelPlate>();
    removeLanguageButtons(game);
    game.destroyAll<DialogBackButton>();
    rebuildWinPanelButtons(game);
    game.g.back = 1;
    setBackdropDepth(game, backdropDepth);
}

void showOptionsLanguageGrid(Game& game) {
    createLanguageButtons(game, {{{192, 310}, {384, 310}, {192, 502}, {384, 502}, {192, 694}, {384, 694}}},
                          layer::kOptionsEntries);
}

}  // namespace kv
