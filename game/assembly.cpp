// The screen table and the wiring between subsystems.
#include "game/assembly.h"

#include "content/replay/language_buttons.h"
#include "core/controllers.h"
#include "game/back_paths.h"
#include "game/replay_grid.h"
#include "game/screen_builders.h"
#include "outreach/home_links.h"
#include "outreach/win_time_sequence.h"
#include "puzzle/chapter_card.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/win_panel.h"

namespace kv {

namespace {
void connectHooks(Game& game) {
    game.hooks.rowSolved.connect([&game] { startWinTimeSequence(game); });
    game.hooks.winPanelDue.connect([&game] { GAME_win_do(game); });
    game.hooks.leaveByBack.connect([&game](Screen to) { leaveByBack(game, to); });
    game.hooks.dialogBack.connect([&game] { dialogBack(game); });
    game.hooks.replayGridDue.connect([&game] { openReplayGrid(game); });
    game.hooks.optionsLanguageGrid.connect([&game] { showOptionsLanguageGrid(game); });
    game.hooks.optionsClosed.connect([&game] { removeLanguageButtons(game); });
    game.hooks.homeButtonsActive.connect([&game](bool active) {
        auto set = [active](Element& e) { e.active = active; };
        game.each<hud_catagory>(set);
        game.each<oPrivPolicy>(set);
        game.each<SocialButton>(set);
    });
    game.hooks.winCreditsDue.connect([&game] { openCreditsDialog(game, 1); });
}
}  // namespace

void assemble(Game& game) {
    for (Screen s : kScreenOrder) {
        switch (s) {
            case Screen::lvlMaster:
                game.addScreen(screenName(s), [&game] { buildStartScreen(game); });
                break;
            case Screen::lvlMap:
                game.addScreen(screenName(s), [&game] { buildHomeScreen(game); });
                break;
            case Screen::lvl0:
                game.addScreen(screenName(s), [&game] { buildPuzzleScreen(game); });
                break;
            case Screen::lvlWin:
                game.addScreen(screenName(s), [&game] { buildChapterScreen(game); });
                break;
            case Screen::rMoreGames:
                game.addScreen(screenName(s), [&game] { buildMoreGamesScreen(game); });
                break;
            case Screen::room_pub:
                game.addScreen(screenName(s), [&game] { buildDailyGameScreen(game); });
                break;
        }
    }
    connectHooks(game);
}

}  // namespace kv
