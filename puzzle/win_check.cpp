// The win check: only a complete row of right letters counts; a full row
// with a wrong letter gives no signal at all.
#include "outreach/win_time_sequence.h"
#include "puzzle/answer_board.h"
#include "puzzle/win_balloon.h"
#include "screens/effects.h"

namespace kv {

void GAME_win_check(Game& game) {
    GameState& g = game.g;
    const hud_input_bck_MAMA* board = game.first<hud_input_bck_MAMA>();
    const int l = board ? board->l : 0;
    int right = 0;
    for (std::uint64_t serial : g.Gmat)
        if (auto* s = game.resolve<btn_input_done>(serial); s && s->csel == s->c) ++right;
    if (right < l) return;
    game.create<hud_baloon_smith_win>(290, 162);
    game.create<obj_watch_fondo>(0, 0);
    startWinTimeSequence(game);
    game.audio().stopMusic();
    game.playSound("sound_victory");
    g.Gcanplay = 0;
}

}  // namespace kv
