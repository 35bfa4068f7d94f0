// The screen table and the wiring between subsystems.
#include "game/assembly.h"

#include "core/draw_order.h"
#include "game/back_key.h"
#include "game/every_screen.h"
#include "game/replay_grid.h"
#include "game/screen_builders.h"
#include "outreach/home_links.h"
#include "outreach/win_time_sequence.h"
#include "puzzle/chapter_card.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/win_panel.h"
#include "replay/language_buttons.h"
#include "replay/replay.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
void connectHooks(Game& game) {
    game.hooks.rowSolved.connect([&game] { startWinTimeSequence(game); });
    game.hooks.winPanelDue.connect([&game] { buildWinPanel(game); });
    game.hooks.leaveByBack.connect([&game](Screen to) { leaveByBack(game, to); });
    game.hooks.replayGridDue.connect([&game] { openReplayGrid(game); });
    game.hooks.replayOver.connect([&game] { endReplay(game); });
    game.hooks.optionsLanguageGrid.connect([&game] { showOptionsLanguageGrid(game); });
    game.hooks.optionsClosed.connect([&game] { removeLanguageButtons(game); });
    game.hooks.homeButtonsActive.connect([&game](bool active) {
        auto set = [active](Element& e) { e.active = active; };
        game.each<PlayButton>(set);
        game.each<PrivacyPolicyButton>(set);
        game.each<SocialButton>(set);
    });
    game.hooks.winCreditsDue.connect([&game] { openCreditsDialog(game, CreditsQuestion::creditTotal); });
}

// The message box is a plate of the dialogs' family, with their ink and the
// clue popup's green tick as the sign that a tap closes it.
void setMessageBoxLook(Game& game) {
    MessageBoxLook& look = game.messageBoxLook();
    look.panel = "spr_msgbox";
    look.x = kCentreX;
    look.y = 500;
    look.textArea = Rect{94, 330, 486, 584};  // a tenth of the panel free on each side, the shadow included
    look.text = TextStyle{};
    look.text.font = "font5";
    look.text.scale = 0.8;
    look.text.lineSpacing = 44;
    look.text.color = kDialogInk;
    look.shadow = false;
    look.text.outline = 0;
    look.closeSign = "obj_ok";
    look.closeSignFrame = 1;
    look.closeSignY = 644;
}
}  // namespace

void assemble(Game& game) {
    // The screens in the order the engine holds them: the first is where the game starts.
    const struct {
        Screen id;
        void (*build)(Game&);
    } screens[] = {{Screen::start, buildStartScreen},         {Screen::home, buildHomeScreen},
                   {Screen::puzzle, buildPuzzleScreen},       {Screen::chapterDone, buildChapterScreen},
                   {Screen::moreGames, buildMoreGamesScreen}, {Screen::dailyGame, buildDailyGameScreen}};
    for (const auto& s : screens) game.addScreen(screenName(s.id), [&game, build = s.build] { build(game); });
    connectHooks(game);
    setMessageBoxLook(game);
}

}  // namespace kv
