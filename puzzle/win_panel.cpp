// The win panel, scoring and progression.
#include "puzzle/win_panel.h"

#include <algorithm>

#include "core/draw_order.h"
#include "core/save_keys.h"
#include "puzzle/answer_board.h"
#include "puzzle/chapter_card.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_displays.h"

namespace kv {

namespace {
void createWinPanelButtons(Game& game) {
    game.createAt<ReplayButton>(kCentreX, 666, draw_order::kWinPanel);
    game.createAt<ReportButton>(kCentreX, 776, draw_order::kWinPanel);
    game.createAt<NextButton>(kCentreX, 886, draw_order::kWinPanel);
}
}  // namespace

int prizeFor(const GameState& g) {
    const auto& marks = g.play.hintMarks(g.progress.category());
    const int revealed = static_cast<int>(std::count(marks.begin(), marks.end(), 1));
    return std::max(kMinimumPrize, kBasePrize - kHintCost * revealed);
}

void buildWinPanel(Game& game) {
    GameState& g = game.state;
    const int cat = g.progress.category();
    g.progress.award(prizeFor(g), g.play.hintRefund());
    game.createAt<WinBackdrop>(0, 0, draw_order::kWinBackdrop);
    game.createAt<WinCard>(kCentreX, WinCard::kY, draw_order::kWinCard);
    game.createAt<AnswerBoard>(0, 430, draw_order::kWinWord, BoardForm::win);
    game.createAt<PrizeCounter>(kCentreX, 556, draw_order::kWinPanel);
    createWinPanelButtons(game);
    g.replay.offer();
    g.play.clearHintMarks(cat);
    g.progress.solveLevel();
    g.replay.complete(g.replay.wordLanguage());
    // One replacement of the file, so that a level is never kept without its points.
    game.save().writeAll(
        {{save_keys::kProgress, save_keys::kCategoryCounter[cat], static_cast<double>(g.progress.level())},
         {save_keys::kProgress, save_keys::kScore, static_cast<double>(g.progress.score())}});
}

void goOnAfterWin(Game& game) {
    GameState& g = game.state;
    // The counters' bound (Gimgno), not kLevels: category 0's last win is a
    // tenth level, so it goes to the chapter screen, whose NEXT goes home.
    if (g.progress.level() >= kLevelBound) {
        g.progress.finishCategory();
        game.gotoScreen(Screen::home);
    } else if (g.progress.levelsSolved(0) % kLevelsPerChapter == 0) {
        game.gotoScreen(Screen::chapterDone);
    } else {
        game.gotoScreen(Screen::puzzle);
    }
}

void rebuildWinPanelButtons(Game& game) {
    game.destroyAll<ReplayButton>();
    createWinPanelButtons(game);
}

void removeWinPanelButtons(Game& game) {
    game.destroyAll<ReportButton>();
    game.destroyAll<NextButton>();
    game.destroyAll<ReplayButton>();
}

void PrizeCounter::step() {
    const int award = state().progress.prize() + state().play.hintRefund();
    if (!visible || shown >= award) return;
    ticks += 5;
    if (ticks % 2 == 0) shown = std::min(award, shown + 5);
}

void PrizeCounter::draw(Canvas& canvas) {
    // The prize counter uses whatever font is current.
    drawCoinPlate(canvas, *this, 80, 10, "+" + std::to_string(shown), engine().textDefaults().font, kWhite);
}

NextButton::NextButton() {
    sprite = "spBTN_next";
    frame = 1;
    hitImage = "spBTN_next";
    captionKey = "text16";
}

void NextButton::create() {
    StandardButton::create();
    onChapterScreen_ = game().onScreen(Screen::chapterDone);
    timerCount = onChapterScreen_ ? 20 : 5;
}

// Enter is pressed and released as a finger would be; hidden until the
// chapter card settles, NEXT takes no Enter before a tap could reach it.
void NextButton::keyPressed(int key) {
    if (key == kKeyEnter) pressByKey();
}

void NextButton::keyReleased(int key) {
    if (key == kKeyEnter) releaseByKey();
}

void NextButton::onReleased() {
    if (!onChapterScreen_) return;
    leaveThroughCard(game());
}

void NextButton::action() {
    GameState& g = state();
    if (onChapterScreen_) {
        game().gotoScreen(g.progress.levelsSolved(0) < kLevels ? Screen::puzzle : Screen::home);
        return;
    }
    // Back to the player's own language before moving on.
    game().hooks.replayOver();
    startTimer(kMoveOn, 2);
}

void NextButton::timer(int n) {
    StandardButton::timer(n);
    if (n != kMoveOn) return;
    // The languages this level was solved in; the next level starts with none.
    state().replay.clearCompletions();
    goOnAfterWin(game());
}

}  // namespace kv
