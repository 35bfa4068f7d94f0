// Back paths: what the back key and a dialog's back button do in each back
// state, and leaving a screen by back.
#include "game/back_paths.h"

#include "game/replay_grid.h"
#include "options/options_panel.h"
#include "outreach/review_prompt.h"
#include "puzzle/clue_hint.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/level_pictures.h"
#include "puzzle/report_dialog.h"
#include "replay/replay.h"

namespace kv {

namespace {
void closeOptionsSoon(Game& game) {
    game.each<OptionsGear>([](OptionsGear& o) { o.closeSoon(); });
}
}  // namespace

void BackKeyHandler::create() {
    persistent = true;
    G().back = 0;
}

void BackKeyHandler::keyReleased(int key) {
    if (key == kKeyBack) backKey(game());
}

void backKey(Game& game) {
    GameState& g = game.g;
    switch (g.back) {
        case 1:  // a screen with nothing open on it
            if (g.Gcanplay == 1) leaveByBack(game, Screen::lvlMap);
            return;
        case 2:
            closeEnlargedView(game);
            return;
        case 3:  // the options panel, on the puzzle screen...
        case 8:  // ...and on the home screen
            closeOptionsSoon(game);
            return;
        case 4:
            closeCreditsDialog(game);
            return;
        case 5:
            closeCluePopup(game);
            return;
        case 6:
            closeReportDialog(game, true);
            return;
        case 7:
            closeReplayGrid(game, -13);
            return;
        case 9:
            closeReviewPromptByBack(game);
            return;
        default:  // 0: nothing to go back from
            return;
    }
}

void dialogBack(Game& game) {
    switch (game.g.back) {
        case 6:
            closeReportDialog(game, false);
            return;
        case 7:
            closeReplayGrid(game, -10);
            return;
        default:
            return;
    }
}

void leaveByBack(Game& game, Screen to) {
    endReplayByBack(game);
    game.gotoScreen(to);
    game.audio().stopMusic();
    game.g.back = 0;
}

}  // namespace kv
