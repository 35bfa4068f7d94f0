// Language grids.
#include "game/replay_grid.h"

#include "core/draw_order.h"
#include "options/options_panel.h"
#include "puzzle/win_panel.h"
#include "replay/language_buttons.h"
#include "widgets/dialog_back_button.h"
#include "widgets/effects.h"

namespace kv {

void openReplayGrid(Game& game) {
    createLanguageButtons(game, {{{192, 230}, {384, 230}, {192, 422}, {384, 422}, {192, 614}, {384, 614}}},
                          draw_order::kWinGridButtons);
    game.createAt<DialogBackButton>(kCentreX, 800, draw_order::kWinDialogBack);
    // The new plate comes back from createAt, so its title is set before it is drawn.
    game.createAt<OptionsPanelPlate>(kCentreX, 366, draw_order::kWinDialog)->languageTitle = true;
    setBackdropDepth(game, draw_order::kWinDialogDim);
    // Closed by the back key or by its own back button, the dim is left at
    // different depths over the win panel.
    game.state.back.open(
        BackState::replayGrid, [](Game& g) { closeReplayGrid(g, draw_order::kDimAfterGridByKey); },
        [](Game& g) { closeReplayGrid(g, draw_order::kDimAfterGridByButton); });
    removeWinPanelButtons(game);
}

// Undoes openReplayGrid for both ways out, which differ only in the dim's depth. The win panel's
// buttons were removed on opening, so they are built anew here.
void closeReplayGrid(Game& game, int backdropDepth) {
    game.destroyAll<OptionsPanelPlate>();
    removeLanguageButtons(game);
    game.destroyAll<DialogBackButton>();
    rebuildWinPanelButtons(game);
    game.state.back.toScreen();
    setBackdropDepth(game, backdropDepth);
}

// The replay grid's places moved 80 down, so 230, 422 and 614 become 310, 502 and 694. No plate is
// made, since the languages entry leaves the panel's own standing.
void showOptionsLanguageGrid(Game& game) {
    createLanguageButtons(game, {{{192, 310}, {384, 310}, {192, 502}, {384, 502}, {192, 694}, {384, 694}}},
                          draw_order::kOptionsEntries);
}

}  // namespace kv
