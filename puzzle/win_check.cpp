// The win check: only a complete row of right letters counts; a full row
// with a wrong letter is no win (the board shakes it and buzzes).
#include "core/draw_order.h"
#include "puzzle/answer_board.h"
#include "puzzle/win_balloon.h"
#include "widgets/effects.h"

namespace kv {

void checkForWin(Game& game) {
    const AnswerBoard* board = game.first<AnswerBoard>();
    if (!spellsWord(placedLetters(game), board ? board->word : "")) return;
    game.create<WinBalloon>(kCentreX, 162);
    game.create<Backdrop>(0, 0);
    game.hooks.rowSolved();
    game.audio().stopMusic();
    game.playSound("sound_victory");
    game.buzz(Game::kWinBuzz);
    game.state.play.closeGate();
}

}  // namespace kv
